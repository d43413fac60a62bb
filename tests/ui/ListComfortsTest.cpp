// The comforts of the link list, driven through the real window: replacing
// in place, deleting by key, undo and redo, dragging, the context menu and
// opening the page written.
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QtTest>
#include <fstream>
#include <functional>
#include <memory>
#include <random>

#include "model/LinkList.h"
#include "tests/support/QtControls.h"
#include "tests/support/QtTestMain.h"
#include "tests/ui/FormFixture.h"

using voskel::MessageStyle;
using voskel::test::FormFixture;
using voskel::test::View;
using voskel::test::Widget;
using Rows = std::vector<std::string>;

namespace {

const voskel::test::RecordingMessageBox::Shown kMissingPath{"パスが入力されていません", MessageStyle::OkOnly,
                                                            std::string()};

// Both list boxes, row for row, as "text|path"; a test fails when they are
// not of one length.
Rows Links(const FormFixture& f) {
  const Rows texts = f.Rows(f.form->List1);
  const Rows paths = f.Rows(f.form->List2);
  if (texts.size() != paths.size()) return {"the list boxes are out of step"};
  Rows links;
  for (std::size_t i = 0; i < texts.size(); ++i) links.push_back(texts[i] + "|" + paths[i]);
  return links;
}

// [A, B, C] with paths [a, b, c], the list focused.
void AddThree(FormFixture& f) {
  for (const char* name : {"A", "B", "C"}) {
    f.AddLink(QString::fromUtf8(name), QString::fromUtf8(name).toLower());
  }
  f.FocusList();
}

const Rows kABC{"A|a", "B|b", "C|c"};

void PressInList(FormFixture& f, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  f.form->List1->SetFocus();
  FormFixture::Key(f.form->List1, key, mods);
}

// One entry of the list's context menu as the user sees it.
struct MenuEntry {
  QString caption;
  QString keys;
  bool enabled;
  friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};

// Opens List1's context menu as the menu key does, lets pick act on it
// while it is open and closes it.
void WithMenu(FormFixture& f, const std::function<void(QMenu&)>& pick) {
  QWidget* list = Widget(f.form->List1);
  const QPoint at = list->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Keyboard, at, list->mapToGlobal(at));
  QApplication::sendEvent(list, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  pick(*menu);
  menu->close();
  // The window is active again once the menu has gone, as on a desktop.
  f.Window()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(f.Window()));
}

std::vector<MenuEntry> Menu(FormFixture& f) {
  std::vector<MenuEntry> entries;
  WithMenu(f, [&](QMenu& menu) {
    for (QAction* action : menu.actions()) {
      if (action->isSeparator()) continue;
      const QStringList parts = action->text().split(u'\t');
      entries.push_back({parts.value(0), parts.value(1), action->isEnabled()});
    }
  });
  return entries;
}

// Chooses the menu entry whose caption starts with caption.
void Choose(FormFixture& f, const QString& caption) {
  bool found = false;
  WithMenu(f, [&](QMenu& menu) {
    for (QAction* action : menu.actions()) {
      if (!action->text().startsWith(caption) || !action->isEnabled()) continue;
      found = true;
      action->trigger();
      return;
    }
  });
  QVERIFY2(found, qPrintable(caption + QStringLiteral(" is not in the menu or is disabled")));
}

// Drags row from onto row to, as the mouse does: a press selects the row,
// then the row is dropped on row to, or below the last row when to lies
// past the end.
void Drag(FormFixture& f, int from, int to) {
  FormFixture::ClickRow(f.form->List1, from);
  QAbstractItemView* view = View(f.form->List1);
  const int count = f.form->List1->ListCount();
  const QRect last = voskel::test::RowRect(*view, count - 1);
  const QPoint at = to < count ? voskel::test::RowRect(*view, to).center()
                               : QPoint(last.center().x(), last.bottom() + last.height());
  std::unique_ptr<QMimeData> data(view->model()->mimeData({view->model()->index(from, 0)}));
  QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &enter);
  QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &move);
  QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &drop);
}

}  // namespace

class ListComfortsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The selected link takes the boxes' texts in its place, whichever way
  // it is asked for; the focus stays where it was.
  void replaceKeepsThePlace_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+Enter in Text1") << QStringLiteral("Text1");
    QTest::newRow("Ctrl+Enter in Text2") << QStringLiteral("Text2");
    QTest::newRow("Ctrl+Enter in List1") << QStringLiteral("List1");
    QTest::newRow("the menu") << QStringLiteral("menu");
  }
  void replaceKeepsThePlace() {
    QFETCH(QString, how);
    FormFixture f;
    AddThree(f);
    FormFixture::ClickRow(f.form->List1, 1);
    FormFixture::Retype(f.form->Text1, QStringLiteral("新しい"));
    FormFixture::Retype(f.form->Text2, QStringLiteral(" "));  // a blank path, as Add takes it
    if (how == QStringLiteral("menu")) {
      Choose(f, QStringLiteral("表示とﾘﾝｸ先ﾊﾟｽで置き換え"));
    } else {
      voskel::Control* box = how == QStringLiteral("Text1")   ? static_cast<voskel::Control*>(f.form->Text1)
                             : how == QStringLiteral("Text2") ? static_cast<voskel::Control*>(f.form->Text2)
                                                              : static_cast<voskel::Control*>(f.form->List1);
      box->SetFocus();
      FormFixture::Key(box, Qt::Key_Return, Qt::ControlModifier);
      QCOMPARE(FormFixture::FocusName(), how);
    }
    QCOMPARE(Links(f), (Rows{"A|a", "新しい| ", "C|c"}));
    QCOMPARE(f.form->List1->ListIndex(), 1);
    QCOMPARE(f.form->Text1->Text(), std::string("新しい"));
    QCOMPARE(f.form->Text2->Text(), std::string(" "));
    QVERIFY(f.messages.shown.empty());
  }

  // Nothing selected: nothing happens, silently. An empty path: Add's
  // message. An empty display text is taken, as Add takes it.
  void replaceRefusesAsAddDoes() {
    FormFixture f;
    AddThree(f);
    FormFixture::Retype(f.form->Text1, QStringLiteral("X"));
    FormFixture::Retype(f.form->Text2, QStringLiteral("x"));
    FormFixture::Key(f.form->Text2, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(Links(f), kABC);
    QVERIFY(f.messages.shown.empty());
    QCOMPARE(f.form->Text2->Text(), std::string("x"));

    FormFixture::ClickRow(f.form->List1, 0);
    FormFixture::Retype(f.form->Text2, QString());
    FormFixture::Key(f.form->Text2, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(Links(f), kABC);
    QCOMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.messages.shown[0], kMissingPath);

    FormFixture::Retype(f.form->Text1, QString());
    FormFixture::Retype(f.form->Text2, QStringLiteral("z"));
    FormFixture::Key(f.form->Text2, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(Links(f), (Rows{"|z", "B|b", "C|c"}));
    QCOMPARE(f.messages.shown.size(), 1u);
  }

  // A full list refuses Add but takes a replacement, which adds nothing;
  // undo puts the old link back.
  void aFullListTakesAReplacement() {
    FormFixture f;
    for (int i = 0; i < voskel::kMaxLinks; ++i) {
      f.form->List1->AddItem("L");
      f.form->List2->AddItem("p");
    }
    f.FocusList();
    f.form->List1->SetListIndex(voskel::kMaxLinks - 1);
    FormFixture::Retype(f.form->Text1, QStringLiteral("R"));
    FormFixture::Retype(f.form->Text2, QStringLiteral("r"));
    FormFixture::Key(f.form->Text2, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(f.messages.shown.empty());
    QCOMPARE(f.form->List1->ListCount(), voskel::kMaxLinks);
    QCOMPARE(f.form->List1->List(voskel::kMaxLinks - 1), std::string("R"));
    QCOMPARE(f.form->List2->List(voskel::kMaxLinks - 1), std::string("r"));
    PressInList(f, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.form->List1->List(voskel::kMaxLinks - 1), std::string("L"));
    QCOMPARE(f.form->List2->List(voskel::kMaxLinks - 1), std::string("p"));
    QCOMPARE(f.form->List2->ListCount(), voskel::kMaxLinks);
  }

  // The Delete key and the menu's 削除 delete as the button does and then
  // select the next link, or the last, so the key can be pressed again.
  void deleteByKeySelectsTheNext_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<int>("selected");
    QTest::addColumn<Rows>("after");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<QString>("text1After");
    for (const bool byMenu : {false, true}) {
      const char* way = byMenu ? "menu: " : "key: ";
      QTest::addRow("%sthe middle", way) << byMenu << 1 << Rows{"A|a", "C|c"} << 1 << QStringLiteral("C");
      QTest::addRow("%sthe last", way) << byMenu << 2 << Rows{"A|a", "B|b"} << 1 << QStringLiteral("B");
      QTest::addRow("%sthe first", way) << byMenu << 0 << Rows{"B|b", "C|c"} << 0 << QStringLiteral("B");
    }
  }
  void deleteByKeySelectsTheNext() {
    QFETCH(bool, byMenu);
    QFETCH(int, selected);
    QFETCH(Rows, after);
    QFETCH(int, selectedAfter);
    QFETCH(QString, text1After);
    FormFixture f;
    AddThree(f);
    FormFixture::ClickRow(f.form->List1, selected);
    if (byMenu) {
      Choose(f, QStringLiteral("削除"));
    } else {
      PressInList(f, Qt::Key_Delete);
    }
    QCOMPARE(Links(f), after);
    QCOMPARE(f.form->List1->ListIndex(), selectedAfter);
    QCOMPARE(QString::fromStdString(f.form->Text1->Text()), text1After);
    QCOMPARE(QString::fromStdString(f.form->Text2->Text()), text1After.toLower());
    QVERIFY(f.messages.shown.empty());
  }

  // Pressed again and again, the key empties the list; with nothing
  // selected, or nothing left, it does nothing.
  void deleteKeyEmptiesTheList() {
    FormFixture f;
    AddThree(f);
    PressInList(f, Qt::Key_Delete);  // nothing selected
    QCOMPARE(Links(f), kABC);
    FormFixture::ClickRow(f.form->List1, 1);
    for (int i = 0; i < 4; ++i) PressInList(f, Qt::Key_Delete);
    QCOMPARE(Links(f), Rows{});
    QCOMPARE(f.form->List1->ListIndex(), -1);
    QVERIFY(f.messages.shown.empty());
  }

  // The button keeps its own way: nothing is selected after it.
  void theDeleteButtonSelectsNothingAfterwards() {
    FormFixture f;
    AddThree(f);
    FormFixture::ClickRow(f.form->List1, 0);
    FormFixture::Click(f.form->Command4);
    QCOMPARE(Links(f), (Rows{"B|b", "C|c"}));
    QCOMPARE(f.form->List1->ListIndex(), -1);
    QCOMPARE(f.form->Text1->Text(), std::string("A"));
  }

  // Every kind of change is one step: undone one by one back to the start,
  // then redone to the end, with both list boxes checked at every step.
  void undoAndRedoEveryKindOfChange() {
    FormFixture f;
    const std::string bookmarks = f.HomePath() + "/bookmarks.html";
    std::ofstream(bookmarks) << "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n"
                                "<DT><A HREF=\"http://x/\">X</A>\n<DT><A HREF=\"http://y/\">Y</A>\n</DL>\n";
    std::vector<Rows> states{Links(f)};
    const auto step = [&](const std::function<void()>& change) {
      change();
      states.push_back(Links(f));
      QVERIFY(states.back() != states[states.size() - 2]);
    };
    step([&] { f.AddLink(QStringLiteral("A"), QStringLiteral("a")); });
    step([&] { f.AddLink(QStringLiteral("B"), QStringLiteral("b")); });
    step([&] { f.form->ImportFiles({bookmarks}); });  // two links, one step
    f.FocusList();
    step([&] {
      FormFixture::ClickRow(f.form->List1, 0);
      FormFixture::Click(f.form->Command6);  // Down
    });
    step([&] {
      FormFixture::ClickRow(f.form->List1, 2);
      FormFixture::Click(f.form->Command5);  // Up
    });
    step([&] { Drag(f, 0, 3); });
    step([&] {
      FormFixture::ClickRow(f.form->List1, 1);
      FormFixture::Retype(f.form->Text2, QStringLiteral("新"));
      FormFixture::Key(f.form->Text2, Qt::Key_Return, Qt::ControlModifier);
    });
    step([&] {
      FormFixture::ClickRow(f.form->List1, 1);
      FormFixture::Click(f.form->Command4);
    });
    PressInList(f, Qt::Key_Delete);  // nothing selected after the button: no change, no step
    QCOMPARE(Links(f), states.back());
    step([&] {
      FormFixture::ClickRow(f.form->List1, 0);
      PressInList(f, Qt::Key_Delete);
    });
    QVERIFY(f.messages.shown.empty());

    for (std::size_t i = states.size() - 1; i > 0; --i) {
      PressInList(f, Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(Links(f), states[i - 1]);
    }
    PressInList(f, Qt::Key_Z, Qt::ControlModifier);  // nothing left to undo
    QCOMPARE(Links(f), Rows{});
    for (std::size_t i = 1; i < states.size(); ++i) {
      // Ctrl+Y and Ctrl+Shift+Z both redo.
      if (i % 2 == 0) {
        PressInList(f, Qt::Key_Y, Qt::ControlModifier);
      } else {
        PressInList(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
      }
      QCOMPARE(Links(f), states[i]);
    }
    // The menu does the same.
    Choose(f, QStringLiteral("元に戻す"));
    QCOMPARE(Links(f), states[states.size() - 2]);
    Choose(f, QStringLiteral("やり直し"));
    QCOMPARE(Links(f), states.back());
    QVERIFY(f.messages.shown.empty());
  }

  // Undo selects the link it brought back and shows it in the boxes, as a
  // click on it does.
  void undoSelectsWhatItChanged() {
    FormFixture f;
    AddThree(f);
    FormFixture::ClickRow(f.form->List1, 1);
    FormFixture::Click(f.form->Command4);
    PressInList(f, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Links(f), kABC);
    QCOMPARE(f.form->List1->ListIndex(), 1);
    QCOMPARE(f.form->Text1->Text(), std::string("B"));
    QCOMPARE(f.form->Text2->Text(), std::string("b"));
  }

  // A dragged link moves as Up and Down move it, lands selected, and both
  // list boxes stay in step.
  void dragMovesALink_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<Rows>("after");
    QTest::addColumn<int>("selectedAfter");
    QTest::newRow("down two") << 0 << 2 << Rows{"B|b", "C|c", "A|a"} << 2;
    QTest::newRow("up two") << 2 << 0 << Rows{"C|c", "A|a", "B|b"} << 0;
    QTest::newRow("below the last row") << 1 << 5 << Rows{"A|a", "C|c", "B|b"} << 2;
    QTest::newRow("onto itself") << 1 << 1 << kABC << 1;
  }
  void dragMovesALink() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(Rows, after);
    QFETCH(int, selectedAfter);
    FormFixture f;
    AddThree(f);
    Drag(f, from, to);
    QCOMPARE(Links(f), after);
    QCOMPARE(f.form->List1->ListIndex(), selectedAfter);
    const std::string moved = kABC[static_cast<std::size_t>(from)];
    QCOMPARE(f.form->Text1->Text() + "|" + f.form->Text2->Text(), moved);
  }

  // Japanese entries with their keys; each enabled only when it can act.
  void theMenuShowsWhatCanBeDone() {
    FormFixture f;
    const auto menu = [&](bool selected, bool undo, bool redo, bool page) {
      return std::vector<MenuEntry>{
          {QStringLiteral("表示とﾘﾝｸ先ﾊﾟｽで置き換え"), QStringLiteral("Ctrl+Enter"), selected},
          {QStringLiteral("削除"), QStringLiteral("Delete"), selected},
          {QStringLiteral("元に戻す"), QStringLiteral("Ctrl+Z"), undo},
          {QStringLiteral("やり直し"), QStringLiteral("Ctrl+Y"), redo},
          {QStringLiteral("作成したページを開く"), QStringLiteral("Ctrl+O"), page}};
    };
    QCOMPARE(Menu(f), menu(false, false, false, false));
    AddThree(f);
    QCOMPARE(Menu(f), menu(false, true, false, false));
    FormFixture::ClickRow(f.form->List1, 0);
    QCOMPARE(Menu(f), menu(true, true, false, false));
    PressInList(f, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Menu(f), menu(true, true, true, false));
    FormFixture::Retype(f.form->Text3, QStringLiteral("desk"));
    FormFixture::Click(f.form->Command1);
    QCOMPARE(Menu(f), menu(true, true, true, true));
  }

  // The page last written opens in the browser, by key or menu; until a
  // page is written, and after a failed Generate, there is none to open.
  void opensThePageWritten() {
    FormFixture f;
    AddThree(f);
    PressInList(f, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(f.opened.empty());

    FormFixture::Retype(f.form->Text3, QStringLiteral("desk"));
    FormFixture::Click(f.form->Command1);
    FormFixture::Retype(f.form->Text3, QStringLiteral("no/such/folder"));
    FormFixture::Click(f.form->Command1);  // fails: the page before stays the one to open
    QCOMPARE(f.messages.shown.size(), 2u);
    PressInList(f, Qt::Key_O, Qt::ControlModifier);
    Choose(f, QStringLiteral("作成したページを開く"));
    const std::string desk = f.HomePath() + "/desk.html";
    QCOMPARE(f.opened, (std::vector<std::string>{desk, desk}));
    QCOMPARE(f.messages.shown.size(), 2u);

    f.browserStarts = false;
    PressInList(f, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(f.messages.shown.size(), 3u);
    QCOMPARE(f.messages.shown[2].text, "「" + desk + "」を開けませんでした。");
  }

  // Any sequence of edits through the window, undos and redos leaves both
  // list boxes equal to a plain list with copies of it before each step.
  void randomEditsMatchAPlainList() {
    for (unsigned seed = 1; seed <= 3; ++seed) {
      FormFixture f;
      std::mt19937 random(seed);
      const auto below = [&](int n) { return std::uniform_int_distribution<>(0, n - 1)(random); };
      Rows model;
      std::vector<Rows> undo;
      std::vector<Rows> redo;
      const auto changed = [&](const Rows& before) {
        if (model == before) return;
        undo.push_back(before);
        redo.clear();
      };
      const auto restore = [&](std::vector<Rows>& from, std::vector<Rows>& to) {
        if (from.empty()) return;
        to.push_back(model);
        model = from.back();
        from.pop_back();
      };
      f.FocusList();
      for (int op = 0; op < 80; ++op) {
        const int n = f.form->List1->ListCount();
        const int row = n == 0 ? -1 : below(n);
        const Rows before = model;
        const QString text = QString(QChar(u'A' + below(3)));
        bool edit = true;
        // Few enough links that every row shows, so the mouse reaches it.
        switch (n == 0 ? 0 : n >= 8 ? 1 + below(7) : below(8)) {
          case 0:
            f.AddLink(text, text.toLower());
            model.push_back(text.toStdString() + "|" + text.toLower().toStdString());
            break;
          case 1:
            FormFixture::ClickRow(f.form->List1, row);
            PressInList(f, Qt::Key_Delete);
            model.erase(model.begin() + row);
            break;
          case 2: {
            FormFixture::ClickRow(f.form->List1, row);
            const bool down = below(2) == 0;
            FormFixture::Click(down ? f.form->Command6 : f.form->Command5);
            const int to = std::clamp(row + (down ? 1 : -1), 0, n - 1);
            std::swap(model[static_cast<std::size_t>(row)], model[static_cast<std::size_t>(to)]);
            break;
          }
          case 3: {
            FormFixture::ClickRow(f.form->List1, row);
            FormFixture::Retype(f.form->Text1, text);
            FormFixture::Key(f.form->Text1, Qt::Key_Return, Qt::ControlModifier);
            // A click on the row already selected copies nothing, so Text2
            // may still be empty from an Add: then Add's message, no change.
            if (!f.form->Text2->Text().empty()) {
              model[static_cast<std::size_t>(row)] = text.toStdString() + "|" + f.form->Text2->Text();
            }
            break;
          }
          case 4: {
            const int to = below(n);
            Drag(f, row, to);
            const std::string moved = model[static_cast<std::size_t>(row)];
            model.erase(model.begin() + row);
            model.insert(model.begin() + to, moved);
            break;
          }
          case 5:
          case 6:
            PressInList(f, Qt::Key_Z, Qt::ControlModifier);
            restore(undo, redo);
            edit = false;
            break;
          default:
            PressInList(f, Qt::Key_Y, Qt::ControlModifier);
            restore(redo, undo);
            edit = false;
            break;
        }
        if (edit) changed(before);
        QCOMPARE(Links(f), model);
      }
      QCOMPARE(Links(f), model);
      for (const auto& shown : f.messages.shown) QCOMPARE(shown, kMissingPath);
    }
  }
};

VOSKEL_QTEST_MAIN(ListComfortsTest)
#include "ListComfortsTest.moc"
