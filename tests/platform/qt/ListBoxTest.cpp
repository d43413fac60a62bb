/*
 * Drives a ListBox through its own calls and through simulated keys, mouse, focus, menu and drop
 * events, then compares its rows, ListIndex, the view's selection and the number of Clicks raised.
 * Simple cases use a bare ListBox; those that need focus, layout or a pointer build a Window,
 * which records Clicks and focus visits, and most of these call Activate before sending input.
 * SetListIndex raises Click too, so tests either register their handler after choosing the first
 * row or reset the counter before the step they measure.
 */
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QVBoxLayout>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/Failure.h"
#include "platform/KeyCodes.h"
#include "platform/qt/ListBox.h"
#include "tests/support/ListClicks.h"
#include "tests/support/QtTestMain.h"

using voskel::Failure;
using voskel::qt::ListBox;

namespace {

QStringList Strings(std::initializer_list<const char*> texts) {
  QStringList strings;
  for (const char* text : texts) strings << QString::fromUtf8(text);
  return strings;
}

// Reads the texts back through List, not through the model: for a very long text the model gives
// only a part, while List gives it whole.
QStringList Rows(const ListBox& list) {
  QStringList rows;
  for (int i = 0; i < list.ListCount(); ++i)
    rows << QString::fromStdString(list.List(static_cast<std::int16_t>(i)));
  return rows;
}

// A shown, active window with a text box in front of the list, so that Tab
// enters the list the way a user does.
struct Window {
  // Declared first because the two children take it as their parent. It also owns them and deletes
  // them with itself, so there is no delete for before or list.
  QWidget widget;
  // Created before the list, which puts it ahead in Qt's tab order: Tab from here lands on the
  // list.
  QLineEdit* before = new QLineEdit(&widget);
  ListBox* list = new ListBox(&widget);
  int clicks = 0;
  int gotFocus = 0;
  // ListIndex as read inside each Click handler, which shows that the index had already changed
  // when Click was raised, not just afterwards.
  std::vector<std::int16_t> indexAtClick;

  // Shows the window but does not wait for it; tests that send keys or clicks call Activate first.
  // The handlers capture this, so a Window has to stay where it was built.
  explicit Window(const QStringList& rows) {
    auto* layout = new QVBoxLayout(&widget);
    layout->addWidget(before);
    layout->addWidget(list);
    for (const QString& row : rows) list->AddItem(row.toStdString());
    list->OnClick([this] {
      ++clicks;
      indexAtClick.push_back(list->ListIndex());
    });
    list->OnGotFocus([this] { ++gotFocus; });
    widget.resize(200, 300);
    widget.show();
  }

  // Returns false if the window does not become active in time, which callers turn into a failure
  // with QVERIFY. Focus then goes to the text box, so the list starts without it.
  bool Activate() {
    if (!QTest::qWaitForWindowActive(&widget)) return false;
    before->setFocus();
    return true;
  }

  void ClickRow(int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    voskel::test::ClickRow(list, row, mods);
  }
};

const QStringList kAbc = Strings({"a", "b", "c"});

}  // namespace

class ListBoxTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each row starts from "a", "b" with "b" selected at 1. Position 2 equals the count and appends;
  // 3 is already rejected. Inserting at 0 or 1 pushes "b" to 2, inserting at 2 leaves it at 1.
  void addItemInsertsOrRejectsThePosition_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("listIndex");  // "b" stays selected wherever it moves

    QTest::newRow("before the selection") << 0 << true << Strings({"n", "a", "b"}) << 2;
    QTest::newRow("at the selection") << 1 << true << Strings({"a", "n", "b"}) << 2;
    QTest::newRow("at the end") << 2 << true << Strings({"a", "b", "n"}) << 1;
    QTest::newRow("negative") << -1 << false << Strings({"a", "b"}) << 1;
    QTest::newRow("past the end") << 3 << false << Strings({"a", "b"}) << 1;
    QTest::newRow("far past the end") << 1000 << false << Strings({"a", "b"}) << 1;
  }

  void addItemInsertsOrRejectsThePosition() {
    QFETCH(int, position);
    QFETCH(bool, accepted);
    QFETCH(QStringList, rows);
    QFETCH(int, listIndex);
    ListBox list;
    list.AddItem("a");
    list.AddItem("b");
    list.SetListIndex(1);
    int clicks = 0;
    // Registered after SetListIndex(1), whose own Click would otherwise be counted; from here on
    // the count has to stay 0.
    list.OnClick([&] { ++clicks; });

    try {
      list.AddItem("n", static_cast<std::int16_t>(position));
      // Reached only if AddItem did not throw, so a bad position that is taken fails here, and a
      // good one that is refused fails in the catch.
      QVERIFY(accepted);
    } catch (const Failure& failure) {
      QVERIFY(!accepted);
      QCOMPARE(failure.Number(), std::int16_t{5});
    }
    // Runs for refused positions too: after a Failure the rows and the selection have to be as
    // they were before the call.
    QCOMPARE(Rows(list), rows);
    QCOMPARE(list.ListIndex(), listIndex);
    // The view's selection is checked apart from ListIndex, so that the two cannot drift apart
    // unnoticed.
    QCOMPARE(voskel::test::SelectedRows(list).size(), 1);
    QCOMPARE(clicks, 0);
  }

  // Removing the selected row gives -1 and does not pass the selection to a neighbour. With 1
  // selected, removing row 0 moves the index to 0, and removing row 2 leaves it at 1.
  void removeItemKeepsOrDropsTheSelectionSilently_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("removed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("listIndex");

    QTest::newRow("the selected row") << 1 << 1 << true << Strings({"a", "c"}) << -1;
    QTest::newRow("the selected last row") << 2 << 2 << true << Strings({"a", "b"}) << -1;
    QTest::newRow("a row above it") << 1 << 0 << true << Strings({"b", "c"}) << 0;
    QTest::newRow("a row below it") << 1 << 2 << true << Strings({"a", "b"}) << 1;
    QTest::newRow("with nothing selected") << -1 << 0 << true << Strings({"b", "c"}) << -1;
    QTest::newRow("negative") << 1 << -1 << false << kAbc << 1;
    QTest::newRow("past the end") << 1 << 3 << false << kAbc << 1;
  }

  void removeItemKeepsOrDropsTheSelectionSilently() {
    QFETCH(int, selected);
    QFETCH(int, removed);
    QFETCH(bool, accepted);
    QFETCH(QStringList, rows);
    QFETCH(int, listIndex);
    ListBox list;
    for (const QString& row : kAbc) list.AddItem(row.toStdString());
    // A selected value of -1 is accepted here and means that no row is selected.
    list.SetListIndex(static_cast<std::int16_t>(selected));
    int clicks = 0;
    list.OnClick([&] { ++clicks; });

    try {
      list.RemoveItem(static_cast<std::int16_t>(removed));
      QVERIFY(accepted);
    } catch (const Failure& failure) {
      QVERIFY(!accepted);
      QCOMPARE(failure.Number(), std::int16_t{5});
    }
    QCOMPARE(Rows(list), rows);
    QCOMPARE(list.ListIndex(), listIndex);
    QCOMPARE(voskel::test::SelectedRows(list).size(), listIndex < 0 ? 0 : 1);
    QCOMPARE(clicks, 0);
  }

  void setListReplacesATextInPlace_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("the selected row") << 1 << true << Strings({"a", "n", "c"});
    QTest::newRow("the first row") << 0 << true << Strings({"n", "b", "c"});
    QTest::newRow("the last row") << 2 << true << Strings({"a", "b", "n"});
    QTest::newRow("negative") << -1 << false << kAbc;
    QTest::newRow("past the end") << 3 << false << kAbc;
  }

  // The selection stays on its row and nothing is raised.
  void setListReplacesATextInPlace() {
    QFETCH(int, index);
    QFETCH(bool, accepted);
    QFETCH(QStringList, rows);
    ListBox list;
    for (const QString& row : kAbc) list.AddItem(row.toStdString());
    list.SetListIndex(1);
    int clicks = 0;
    list.OnClick([&] { ++clicks; });

    try {
      // SetList hands back the text it replaced. For -1 and 3 it has to throw, which skips the
      // lookup in kAbc below, where such an index would be out of range.
      const std::string replaced = list.SetList(static_cast<std::int16_t>(index), "n");
      QVERIFY(accepted);
      QCOMPARE(QString::fromStdString(replaced), kAbc[index]);
    } catch (const Failure& failure) {
      QVERIFY(!accepted);
      QCOMPARE(failure.Number(), std::int16_t{5});
    }
    QCOMPARE(Rows(list), rows);
    QCOMPARE(list.ListIndex(), 1);
    QCOMPARE(voskel::test::SelectedRows(list).size(), 1);
    QCOMPARE(clicks, 0);
  }

  // Rows far down a long list are shown where a click finds them.
  void aLongListShowsTheSelectionWhereAClickFindsIt() {
    QStringList rows;
    for (int i = 0; i < 1000; ++i) rows << QString::number(i);
    Window window(rows);
    QVERIFY(window.Activate());

    // Has to scroll as well as select: row 900 is far below what a 300 pixel high window shows at
    // first.
    window.list->SetListIndex(900);
    const QRect shown = voskel::test::RowRect(*window.list, 900);
    QVERIFY(window.list->viewport()->rect().contains(shown));
    // The reverse of RowRect: the point at the row's centre has to map back to row 900, or a click
    // would hit another row than the one drawn there.
    QCOMPARE(window.list->indexAt(shown.center()).row(), 900);

    window.ClickRow(901);
    QCOMPARE(window.list->ListIndex(), 901);
    window.list->AddItem("1000");  // an Add at the end keeps what is shown
    // Row 901 has to lie exactly one row height below where row 900 was, which holds only if
    // neither the click nor the added row scrolled the view.
    QCOMPARE(voskel::test::RowRect(*window.list, 901), shown.translated(0, shown.height()));

    // With the added row there are 1001 rows, so End goes to index 1000.
    QTest::keyClick(window.list, Qt::Key_End);
    QCOMPARE(window.list->ListIndex(), 1000);
    QVERIFY(window.list->viewport()->rect().contains(voskel::test::RowRect(*window.list, 1000)));
    // One Click each for SetListIndex, the mouse and the End key. AddItem raised none, although it
    // came between the last two.
    QCOMPARE(window.indexAtClick, (std::vector<std::int16_t>{900, 901, 1000}));
  }

  // Rows added are laid out at once, the scroll bar shown as soon as it is
  // needed, and leave no timer behind for a turn of the event loop of its
  // own: shown or hidden.
  void addedRowsAreLaidOutAtOnce_data() {
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << true;
    QTest::newRow("hidden") << false;
  }
  void addedRowsAreLaidOutAtOnce() {
    QFETCH(bool, shown);
    Window window({});
    window.list->setVisible(shown);
    QVERIFY(QTest::qWaitForWindowExposed(&window.widget));
    // Works off what showing the window left pending, so that the checks below see only the effect
    // of the AddItem calls. No events are processed after this.
    QCoreApplication::processEvents();

    for (int i = 0; i < 100; ++i) window.list->AddItem(std::to_string(i));
    // The scroll bar counts in rows: if 15 fit, its maximum is 85. A layout put off until later
    // would still show the old maximum here.
    QCOMPARE(window.list->verticalScrollBar()->maximum(), 100 - window.list->VisibleRows());
    QCOMPARE(window.list->verticalScrollBar()->isVisible(), shown);
    // Qt's item views put off their layout with a timer on the view itself, so a layout still
    // pending would be listed here.
    QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(window.list).isEmpty());
  }

  // A text of megabytes is kept whole, but a row is given only the part it
  // can show, cut between characters.
  void aHugeTextIsShownInPartAndKeptWhole() {
    // "あ" takes bytes 4094 to 4096: the row stops before it.
    const std::string huge = std::string(4094, 'x') + "あ" + std::string(10 << 20, 'a');
    Window window({});
    window.list->AddItem(huge);
    QVERIFY(window.list->List(0) == huge);
    // The row ends after the 4094 x's. A cut after 4095 or 4096 bytes would keep only one or two
    // of the three bytes of "あ", which is not valid UTF-8.
    QCOMPARE(window.list->model()->data(window.list->model()->index(0, 0)).toString(), QString(4094, u'x'));
  }

  void setListIndexRaisesClickBeforeReturning() {
    ListBox list;
    for (const QString& row : kAbc) list.AddItem(row.toStdString());
    std::vector<std::int16_t> seen;
    list.OnClick([&] { seen.push_back(list.ListIndex()); });

    list.SetListIndex(2);
    // No event loop has run since SetListIndex, so the handler can only have been called from
    // inside it.
    QCOMPARE(seen, std::vector<std::int16_t>{2});
    list.SetListIndex(2);  // setting it again is a Click again
    // Clearing the selection is a Click as well, and the handler reads -1.
    list.SetListIndex(-1);
    QCOMPARE(seen, (std::vector<std::int16_t>{2, 2, -1}));
    QVERIFY(voskel::test::SelectedRows(list).isEmpty());

    // With three rows, 3 is the first index too high, and -2 is the first too low, since -1 is
    // allowed. Both throw without a Click, so seen keeps its three entries.
    QVERIFY_THROWS_EXCEPTION(Failure, list.SetListIndex(3));
    QVERIFY_THROWS_EXCEPTION(Failure, list.SetListIndex(-2));
    QCOMPARE(seen.size(), std::size_t{3});
  }

  // A key raises Click only when it changes the selection, so Down on the last row and Up on the
  // first give 0. With nothing selected, both arrows choose row 0. PageDown reaches row 2 because
  // all three rows fit in the window.
  void keysMoveTheSelection_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("listIndex");
    QTest::addColumn<int>("clicks");

    QTest::newRow("Down with nothing selected") << -1 << int(Qt::Key_Down) << 0 << 1;
    QTest::newRow("Up with nothing selected") << -1 << int(Qt::Key_Up) << 0 << 1;
    QTest::newRow("Down") << 0 << int(Qt::Key_Down) << 1 << 1;
    QTest::newRow("Up") << 2 << int(Qt::Key_Up) << 1 << 1;
    QTest::newRow("Down on the last row") << 2 << int(Qt::Key_Down) << 2 << 0;
    QTest::newRow("Up on the first row") << 0 << int(Qt::Key_Up) << 0 << 0;
    QTest::newRow("End") << 0 << int(Qt::Key_End) << 2 << 1;
    QTest::newRow("Home") << 2 << int(Qt::Key_Home) << 0 << 1;
    QTest::newRow("PageDown") << 0 << int(Qt::Key_PageDown) << 2 << 1;
    QTest::newRow("type-ahead") << 0 << int(Qt::Key_C) << 2 << 1;
    // In Qt's item views Ctrl+Space can toggle the current row, which would leave nothing
    // selected; here row 1 has to stay.
    QTest::newRow("Ctrl+Space keeps the selection") << 1 << int(Qt::Key_Space) << 1 << 0;
  }

  void keysMoveTheSelection() {
    QFETCH(int, selected);
    QFETCH(int, key);
    QFETCH(int, listIndex);
    QFETCH(int, clicks);
    Window window(kAbc);
    QVERIFY(window.Activate());
    window.list->SetListIndex(static_cast<std::int16_t>(selected));
    // Tab brings the focus in without choosing a row; the rows that start from -1 depend on that.
    QTest::keyClick(window.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.list);
    // Drops the Click raised by SetListIndex above. indexAtClick is not cleared and still holds
    // that entry.
    window.clicks = 0;

    const Qt::KeyboardModifiers mods = key == Qt::Key_Space ? Qt::ControlModifier : Qt::NoModifier;
    QTest::keyClick(window.list, static_cast<Qt::Key>(key), mods);

    QCOMPARE(window.list->ListIndex(), listIndex);
    QCOMPARE(window.clicks, clicks);
    // Looked at only when a Click is expected; otherwise the last entry is the one from the setup.
    if (clicks > 0) QCOMPARE(window.indexAtClick.back(), listIndex);
  }

  void mouseClickSelectsOnceAndCannotDeselect() {
    Window window(kAbc);
    QVERIFY(window.Activate());

    window.ClickRow(1);
    QCOMPARE(window.list->ListIndex(), 1);
    QCOMPARE(window.indexAtClick, std::vector<std::int16_t>{1});

    // Unlike SetListIndex, clicking the row that is already selected raises no Click. The
    // Ctrl+click after it would deselect the row under Qt's usual single selection.
    window.ClickRow(1);
    window.ClickRow(1, Qt::ControlModifier);
    QCOMPARE(window.list->ListIndex(), 1);
    QCOMPARE(window.clicks, 1);

    // Ctrl on another row moves the selection there and does not add to it: one row stays
    // selected, and the Click count goes from 1 to 2.
    window.ClickRow(2, Qt::ControlModifier);
    QCOMPARE(window.list->ListIndex(), 2);
    QCOMPARE(voskel::test::SelectedRows(*window.list).size(), 1);
    QCOMPARE(window.clicks, 2);
  }

  // The empty area below the last row takes no selection away.
  void clickBelowTheLastRowChangesNothing_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("with a row selected") << 1 << int(Qt::NoModifier);
    QTest::newRow("with nothing selected") << -1 << int(Qt::NoModifier);
    QTest::newRow("Ctrl+click") << 1 << int(Qt::ControlModifier);
    QTest::newRow("Shift+click") << 1 << int(Qt::ShiftModifier);
  }

  void clickBelowTheLastRowChangesNothing() {
    QFETCH(int, selected);
    QFETCH(int, modifiers);
    Window window(kAbc);
    QVERIFY(window.Activate());
    window.list->SetListIndex(static_cast<std::int16_t>(selected));
    window.clicks = 0;
    const QRect last = voskel::test::RowRect(*window.list, 2);
    // Three pixels above the bottom of the viewport. The check that follows makes sure the three
    // rows end higher up, as otherwise the click would land on a row and test something else.
    const QPoint below(last.center().x(), window.list->viewport()->height() - 3);
    QVERIFY(below.y() > last.bottom());

    QTest::mouseClick(window.list->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), below);
    // A double click sends its own presses and releases, so it is tried as well as the single
    // click.
    QTest::mouseDClick(window.list->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), below);

    QCOMPARE(window.list->ListIndex(), selected);
    QCOMPARE(voskel::test::SelectedRows(*window.list).size(), selected < 0 ? 0 : 1);
    QCOMPARE(window.clicks, 0);
  }

  void gotFocusOnlyForANewVisit_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("gotFocus");
    QTest::newRow("Tab") << int(Qt::TabFocusReason) << 1;
    QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason) << 1;
    QTest::newRow("mouse") << int(Qt::MouseFocusReason) << 1;
    QTest::newRow("from code") << int(Qt::OtherFocusReason) << 1;
    QTest::newRow("window activated again") << int(Qt::ActiveWindowFocusReason) << 0;
    QTest::newRow("popup or message box closed") << int(Qt::PopupFocusReason) << 0;
  }

  void gotFocusOnlyForANewVisit() {
    QFETCH(int, reason);
    QFETCH(int, gotFocus);
    Window window(kAbc);
    QVERIFY(window.Activate());
    // The event goes straight to the list while the text box keeps the real focus, so each reason
    // can be tried alone, even those that normally come from the window system.
    QFocusEvent focusIn(QEvent::FocusIn, static_cast<Qt::FocusReason>(reason));
    QApplication::sendEvent(window.list, &focusIn);
    QCOMPARE(window.gotFocus, gotFocus);
  }

  void tabThenDownSelectsTheFirstRow() {
    Window window(kAbc);
    QVERIFY(window.Activate());

    QTest::keyClick(window.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.list);
    QCOMPARE(window.gotFocus, 1);
    QCOMPARE(window.list->ListIndex(), -1);
    QCOMPARE(window.clicks, 0);

    // Down has to land on row 0. Counting from a current row that is not selected, as Qt's views
    // may set when they gain focus, would give row 1.
    QTest::keyClick(window.list, Qt::Key_Down);
    QCOMPARE(window.list->ListIndex(), 0);
    QCOMPARE(window.indexAtClick, std::vector<std::int16_t>{0});
  }

  // KeyDown sees every key first, modifier keys included, with the
  // modifiers held; a KeyCode of 0 discards the key, and Tab never reaches it.
  void keyDownSeesKeysFirstAndCanDiscardThem() {
    Window window(kAbc);
    QVERIFY(window.Activate());
    window.list->SetListIndex(0);
    std::vector<std::pair<std::int16_t, std::int16_t>> seen;
    // Both arguments are references: setting KeyCode to 0 in the handler is how a key is
    // discarded. Only Down is discarded here, so End still moves the selection.
    window.list->OnKeyDown([&](std::int16_t& KeyCode, std::int16_t& Shift) {
      seen.emplace_back(KeyCode, Shift);
      if (KeyCode == voskel::key::kDown) KeyCode = 0;
    });
    window.list->setFocus();
    QTest::keyClick(window.list, Qt::Key_Down);
    QCOMPARE(window.list->ListIndex(), 0);  // discarded
    // QTest presses Control before End, so the handler sees two keys, both with Ctrl held.
    QTest::keyClick(window.list, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(window.list->ListIndex(), 2);
    QTest::keyClick(window.list, Qt::Key_Tab);
    const std::vector<std::pair<std::int16_t, std::int16_t>> expected{
        {voskel::key::kDown, 0},
        {voskel::key::kControl, voskel::shift::kCtrl},
        {voskel::key::kEnd, voskel::shift::kCtrl}};
    QCOMPARE(seen, expected);
  }

  // The menu lists the commands, asks each whether it can run, and runs
  // the one chosen.
  void contextMenuRunsTheChosenCommand() {
    Window window(kAbc);
    QVERIFY(window.Activate());
    int ran = 0;
    // Each entry holds the label, the shortcut text, the check whether it can run and the action.
    // An entry with an empty label becomes a separator, and its two functions are null.
    window.list->SetMenu({{"削除", "Del", [] { return false; }, [] {}},
                          {"", "", nullptr, nullptr},
                          {"上へ", "", [] { return true; }, [&] { ++ran; }}});
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            window.list->mapToGlobal(QPoint(5, 5)));
    // The menu is still open when this returns, so it has to be shown without a loop of its own; a
    // blocking menu would keep the test from reaching the lines below.
    QApplication::sendEvent(window.list, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), 3);
    // Qt shows what follows the tab in an action's text in the shortcut column.
    QCOMPARE(actions[0]->text(), QStringLiteral("削除\tDel"));
    QVERIFY(!actions[0]->isEnabled());
    QVERIFY(actions[1]->isSeparator());
    QVERIFY(actions[2]->isEnabled());
    actions[2]->trigger();
    menu->close();
    QCOMPARE(ran, 1);
  }

  // A row dropped on another row is reported; the list itself stays as it was.
  void draggingARowReportsWhereItIsDropped() {
    Window window(kAbc);
    QVERIFY(window.Activate());
    std::vector<std::pair<std::int16_t, std::int16_t>> moves;
    window.list->OnDragRow([&](std::int16_t from, std::int16_t to) { moves.emplace_back(from, to); });
    QVERIFY(window.list->dragEnabled());
    // mimeData gives its result to the caller, and the drag events only point to it, so it is held
    // here until after the drop.
    std::unique_ptr<QMimeData> data(
        window.list->model()->mimeData({voskel::test::RowIndex(*window.list, 0)}));
    const QPoint onTheLastRow = voskel::test::RowRect(*window.list, 2).center();
    // The enter event is sent before the drop, as in a real drag, and has to be accepted. Both go
    // to the viewport, where a scroll area receives its drag events.
    QDragEnterEvent enter(onTheLastRow, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.list->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(onTheLastRow, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.list->viewport(), &drop);
    // The pair is the row dragged, taken from the mime data, and the row under the drop point: 0
    // and 2.
    QCOMPARE(moves, (std::vector<std::pair<std::int16_t, std::int16_t>>{{0, 2}}));
    QCOMPARE(Rows(*window.list), kAbc);
  }
};

VOSKEL_QTEST_MAIN(ListBoxTest)
#include "ListBoxTest.moc"
