/*
 * Checks a folder list against real folders in a temporary tree: which rows it shows, how they are
 * numbered, and how it answers paths, keys, clicks and styles. A test builds a fresh tree and
 * list, opens a folder with SetPath and then compares path, highlight and rows. Functions ending
 * in _data supply the rows that the test of the same name runs through one by one. Tests that need
 * focus or real mouse positions put the list into a shown window and wait for it first; the others
 * use a list that is never shown.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Failure.h"
#include "platform/qt/FolderList.h"
#include "tests/support/ListClicks.h"
#include "tests/support/QtTestMain.h"

using voskel::Failure;
using voskel::qt::FolderList;
using voskel::test::CurrentRow;
using voskel::test::IsSelected;
using voskel::test::RowCount;
using voskel::test::RowRect;
using voskel::test::RowText;
using voskel::test::SelectedRows;
namespace fs = std::filesystem;

namespace {

// root/
//   .hidden/  a/b/c/  Alpha/One/  Alpha/Two/  Beta/  beta/  Gamma/  file.txt
struct Tree {
  QTemporaryDir temp;
  // The path without a trailing slash, as the tests compare paths as text. The folders last as
  // long as temp, which removes them when the tree goes out of scope.
  std::string root;

  Tree() {
    // The temporary folder may itself be reached through a symbolic link. Resolving it once here
    // lets the tests compare with canonical paths without a mismatch in the leading part.
    root = fs::canonical(temp.path().toStdString()).string();
    // Missing parents are created too, so "a/b/c" makes three folders. "Beta" and "beta" are
    // separate only on a file system that tells upper from lower case.
    for (const char* folder : {"Gamma", "beta", "Beta", "Alpha/Two", "Alpha/One", ".hidden", "a/b/c"}) {
      fs::create_directories(At(folder));
    }
    std::ofstream(At("file.txt")) << "not a folder\n";
    std::ofstream(At("a/notes.txt")) << "not a folder either\n";
  }

  // An empty name gives the root itself rather than the root with a slash after it, which would
  // not equal the path the list reports.
  std::string At(const std::string& relative) const {
    return relative.empty() ? root : root + "/" + relative;
  }
};

// Everything a failed SetPath has to leave alone, gathered so that one comparison covers it: the
// row texts, the open path and the highlight.
struct Snapshot {
  QStringList shown;
  std::string path;
  int listIndex;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

QStringList RowTextsOf(const FolderList& list) {
  QStringList texts;
  for (int row = 0; row < RowCount(list); ++row) texts << RowText(list, row);
  return texts;
}

Snapshot Take(const FolderList& list) { return {RowTextsOf(list), list.Path(), list.ListIndex()}; }

// The list shows the root, each folder down to current, current itself
// (highlighted) and then the given subfolders, each by its name alone.
void CheckEntries(const FolderList& list, const std::string& current,
                  const std::vector<std::string>& subfolders) {
  // Numbers count from the current folder: -1 is the folder itself, -2 its parent, 0 its first
  // subfolder. With /tmp/x open, depth is 2, so number -1 is row 2, number -3 is "/" in row 0, and
  // the first subfolder is row 3. A failed check returns from this helper only; the calling test
  // carries on but is marked as failed.
  QCOMPARE(list.Path(), current);
  QCOMPARE(list.ListIndex(), -1);
  QCOMPARE(SelectedRows(list).size(), 1);

  std::vector<std::string> chain;  // current first, up to the root
  for (fs::path p = current;; p = p.parent_path()) {
    chain.push_back(p.string());
    // The parent of "/" is "/" again, so the loop has to stop on reaching it and cannot wait for
    // an empty path.
    if (p == p.root_path()) break;
  }
  const int depth = static_cast<int>(chain.size()) - 1;
  for (int up = 0; up <= depth; ++up) {
    const int number = -1 - up;
    QCOMPARE(list.List(number), chain[static_cast<std::size_t>(up)]);
    // The filename part of "/" is empty, so the name of the top row has to be given separately.
    const QString name =
        up == depth ? QStringLiteral("/")
                    : QString::fromStdString(fs::path(chain[static_cast<std::size_t>(up)]).filename());
    QCOMPARE(RowText(list, depth - up), name);
  }
  // One number past either end of the list yields an empty string and not an error; the same is
  // checked after the last subfolder below.
  QCOMPARE(list.List(-2 - depth), std::string());
  QVERIFY(IsSelected(list, depth));

  // ListCount leaves the folders of the path out, while RowCount includes them: /tmp/x with two
  // subfolders has a count of 2 but 5 rows.
  QCOMPARE(list.ListCount(), static_cast<int>(subfolders.size()));
  for (std::size_t i = 0; i < subfolders.size(); ++i) {
    QCOMPARE(list.List(static_cast<int>(i)), current + "/" + subfolders[i]);
    QCOMPARE(RowText(list, depth + 1 + static_cast<int>(i)), QString::fromStdString(subfolders[i]));
  }
  QCOMPARE(list.List(static_cast<int>(subfolders.size())), std::string());
  QCOMPARE(RowCount(list), depth + 1 + static_cast<int>(subfolders.size()));
}

struct KeyDown {
  std::int16_t keyCode;
  std::int16_t shift;
  friend bool operator==(const KeyDown&, const KeyDown&) = default;
};

// A shown, active window with the list and a text box after it.
struct Window {
  QWidget widget;
  FolderList* list = new FolderList(&widget);
  QLineEdit* after = new QLineEdit(&widget);

  Window() {
    auto* layout = new QVBoxLayout(&widget);
    layout->addWidget(list);
    layout->addWidget(after);
    widget.resize(300, 400);
    widget.show();
  }

  // The mouse tests send their events to the window and not to the list, so the centre of the row
  // is converted from viewport to window coordinates.
  QPoint CentreOf(int row) const { return list->viewport()->mapTo(&widget, RowRect(*list, row).center()); }
};

}  // namespace

class FolderListTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void entriesAndNumbers_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("subfolders");
    // The expected order ignores case, which puts "a" before "Alpha" and keeps "Beta" next to
    // "beta"; sorting by character code would put all the capitals first. The tree's plain file
    // must be missing as well as the hidden folder.
    QTest::newRow("hidden ones left out, case ignored")
        << QString()
        << QStringList{QStringLiteral("a"), QStringLiteral("Alpha"), QStringLiteral("Beta"),
                       QStringLiteral("beta"), QStringLiteral("Gamma")};
    QTest::newRow("one level down") << QStringLiteral("a") << QStringList{QStringLiteral("b")};
    QTest::newRow("no subfolders") << QStringLiteral("a/b/c") << QStringList{};
    // This names a/b in a roundabout way, so the path reported must be the tidy one and the only
    // subfolder is "c".
    QTest::newRow("given with dots and slashes")
        << QStringLiteral("a/./b/../b/") << QStringList{QStringLiteral("c")};
  }

  void entriesAndNumbers() {
    QFETCH(QString, folder);
    QFETCH(QStringList, subfolders);
    Tree tree;
    FolderList list;
    list.SetPath(tree.At(folder.toStdString()));
    std::vector<std::string> expected;
    for (const QString& name : subfolders) expected.push_back(name.toStdString());
    CheckEntries(list, fs::canonical(tree.At(folder.toStdString())).string(), expected);
  }

  void theRootIsItsOwnChain() {
    FolderList list;
    // The chain has a single entry here: "/" is both the current folder, number -1, and the top
    // row, so -2 already lies outside.
    list.SetPath("/");
    QCOMPARE(list.Path(), std::string("/"));
    QCOMPARE(RowText(list, 0), QStringLiteral("/"));
    QCOMPARE(list.List(-2), std::string());
    // The subfolders of the real root differ from machine to machine, so only the start of the
    // first one's path can be checked.
    if (list.ListCount() > 0) QVERIFY(list.List(0).rfind('/') == 0);
  }

  void unopenableFolderFailsAndChangesNothing_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("removedFirst");
    QTest::newRow("missing") << QStringLiteral("nowhere") << QString();
    QTest::newRow("a file") << QStringLiteral("file.txt") << QString();
    QTest::newRow("below a file") << QStringLiteral("file.txt/x") << QString();
    QTest::newRow("removed after listing") << QStringLiteral("Gamma") << QStringLiteral("Gamma");
    // At would turn an empty name into the root of the tree, which opens without trouble, so a
    // marker stands for the empty path until the test replaces it.
    QTest::newRow("empty") << QStringLiteral("<empty>") << QString();
  }

  void unopenableFolderFailsAndChangesNothing() {
    QFETCH(QString, folder);
    QFETCH(QString, removedFirst);
    Tree tree;
    FolderList list;
    list.SetPath(tree.root);
    // Moves the highlight to "Alpha", away from the current folder where SetPath leaves it. A
    // failed call that reset the highlight to -1 would then show in the snapshot.
    list.SetListIndex(1);
    // The removal comes before the snapshot but after the listing, so the vanished folder still
    // has its row, and that row must survive the failed attempt to open it.
    if (!removedFirst.isEmpty()) fs::remove_all(tree.At(removedFirst.toStdString()));
    const Snapshot before = Take(list);
    const std::string target =
        folder == QStringLiteral("<empty>") ? std::string() : tree.At(folder.toStdString());

    try {
      list.SetPath(target);
      QFAIL("the folder opened");
    } catch (const Failure& failure) {
      QCOMPARE(failure.Number(), std::int16_t{76});
      QVERIFY(failure.Description().find(target) != std::string::npos);
    }
    QVERIFY(Take(list) == before);
  }

  void aSymbolicLinkStaysAsNamed() {
    Tree tree;
    fs::create_directory_symlink(tree.At("Alpha"), tree.At("link"));
    FolderList list;
    // The dots are worked out on the text, which leaves "link". Resolving the link instead would
    // report "Alpha", although the subfolders would be the same.
    list.SetPath(tree.At("link/./One/.."));
    CheckEntries(list, tree.At("link"), {"One", "Two"});
  }

  // Opening the folder shown again, or going back into one of the folders
  // visited last, reads it again only when it may have changed: another
  // modification time or another folder in its place. Beyond the folders
  // kept, it is read again.
  void reopeningReadsAgainOnlyAChangedFolder_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("away");  // other folders opened in between
    QTest::addColumn<bool>("readAgain");
    // Opening this many other folders uses up all the places kept, so the first folder has to be
    // read afresh on the way back.
    const int beyond = static_cast<int>(voskel::RecentListings::kFolders);
    QTest::newRow("a subfolder added") << QStringLiteral("add") << 0 << true;
    QTest::newRow("another folder in its place, same time") << QStringLiteral("replace") << 0 << true;
    // With the time put back and the same folder in place, nothing tells the list of the addition,
    // so the old rows are expected. This shows that the earlier listing was used again.
    QTest::newRow("a subfolder added, the time put back") << QStringLiteral("add, time back") << 0 << false;
    QTest::newRow("back from another folder, added") << QStringLiteral("add") << 1 << true;
    QTest::newRow("back from another folder, replaced") << QStringLiteral("replace") << 1 << true;
    QTest::newRow("back from another folder, time put back")
        << QStringLiteral("add, time back") << 1 << false;
    QTest::newRow("back from more folders than are kept")
        << QStringLiteral("add, time back") << beyond << true;
  }

  void reopeningReadsAgainOnlyAChangedFolder() {
    QFETCH(QString, change);
    QFETCH(int, away);
    QFETCH(bool, readAgain);
    Tree tree;
    const std::string folder = tree.At("Alpha");
    FolderList list;
    list.SetPath(folder);
    for (int i = 0; i < away; ++i) {
      // The new folder lies beside "Alpha" and not in it, so creating it leaves the modification
      // time of "Alpha" as it was.
      const std::string other = tree.At("Away" + std::to_string(i));
      fs::create_directory(other);
      list.SetPath(other);
    }
    struct stat before {};
    QCOMPARE(stat(folder.c_str(), &before), 0);
    // Taken before the change, in the order utimensat expects: access time first, then
    // modification time.
    const timespec times[2] = {before.st_atim, before.st_mtim};

    if (change == QStringLiteral("replace")) {
      // The replacement is made while "Alpha" still exists, so the two cannot have the same inode
      // number. It is given the old times before it moves into place, which leaves its identity as
      // the one difference to notice.
      fs::create_directories(tree.At("Other/Three"));
      QCOMPARE(utimensat(AT_FDCWD, tree.At("Other").c_str(), times, 0), 0);
      fs::remove_all(folder);
      fs::rename(tree.At("Other"), folder);
    } else {
      fs::create_directory(tree.At("Alpha/Three"));
      if (change == QStringLiteral("add, time back"))
        QCOMPARE(utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
    }
    // Moves the highlight off the current folder, so the -1 that CheckEntries expects shows that
    // opening the same folder again puts it back, whether or not the folder is read again.
    if (away == 0) list.SetListIndex(0);
    list.SetPath(folder);

    const std::vector<std::string> asRead{"One", "Two"};
    // What a fresh reading would show. An added "Three" sorts between "One" and "Two", while the
    // replacement holds nothing else.
    const std::vector<std::string> changed = change == QStringLiteral("replace")
                                                 ? std::vector<std::string>{"Three"}
                                                 : std::vector<std::string>{"One", "Three", "Two"};
    CheckEntries(list, folder, readAgain ? changed : asRead);
  }

  // Typing highlights the entry a plain list view with the same rows would:
  // letters typed together, one letter again and again, the search wrapping
  // round, the folders above included, and nothing found changing nothing.
  void typingHighlightsAsAListViewDoes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("from");  // the entry highlighted first; "" the current folder
    QTest::addColumn<bool>("pauses");   // a pause longer than the keyboard input interval after each key
    QTest::newRow("one letter") << QStringLiteral("b") << QString() << false;
    QTest::newRow("letters together, case ignored") << QStringLiteral("AL") << QString() << false;
    QTest::newRow("one letter again and again") << QStringLiteral("bbbb") << QString() << false;
    QTest::newRow("each letter alone after a pause") << QStringLiteral("bag") << QString() << true;
    QTest::newRow("wrapping round") << QStringLiteral("a") << QStringLiteral("Gamma") << false;
    QTest::newRow("from the entry itself onward") << QStringLiteral("ga") << QStringLiteral("Beta") << false;
    QTest::newRow("a folder above") << QStringLiteral("/") << QString() << false;
    QTest::newRow("nothing found") << QStringLiteral("zq") << QStringLiteral("Beta") << false;
  }

  void typingHighlightsAsAListViewDoes() {
    QFETCH(QString, typed);
    QFETCH(QString, from);
    QFETCH(bool, pauses);
    Tree tree;
    FolderList list;
    list.SetPath(tree.root);
    // Turns a row into a list number: subfolders start one row below the current folder. If that
    // is row 3, "Gamma", the fifth subfolder, is row 8, and 8 - 3 - 1 gives 4.
    if (!from.isEmpty())
      list.SetListIndex(static_cast<int>(RowTextsOf(list).indexOf(from)) - CurrentRow(list) - 1);
    QStringListModel rows(RowTextsOf(list));
    QListView plain;
    plain.setModel(&rows);
    // Both views must start from the same row, because a keyboard search begins at the current
    // entry.
    plain.setCurrentIndex(rows.index(CurrentRow(list)));
    // Every key after a pause, or every key soon after the one before however slow the machine.
    const int interval = QApplication::keyboardInputInterval();
    // The interval is in milliseconds, so the long one is an hour. It applies to the whole
    // application and therefore to both views alike, and has to be put back afterwards.
    QApplication::setKeyboardInputInterval(pauses ? -1 : 3600 * 1000);

    for (const QChar c : typed) {
      QTest::keyClicks(&list, QString(c));
      QTest::keyClicks(&plain, QString(c));
      // Comparing after every key checks each stop on the way; "bbbb" could otherwise end on the
      // right row after a wrong step.
      QCOMPARE(CurrentRow(list), CurrentRow(plain));
    }
    QApplication::setKeyboardInputInterval(interval);
  }

  void listIndexOutsideTheEntriesIsRejected() {
    Tree tree;
    FolderList list;
    list.SetPath(tree.At("a"));
    // "a" has the single subfolder "b", so 0 is the highest number allowed and 1 is just past it.
    QVERIFY_THROWS_EXCEPTION(Failure, list.SetListIndex(1));
    // This lies below the top row in any case: with "a" at depth 3 there are 5 rows and the lowest
    // number allowed is -4, while this gives -7.
    QVERIFY_THROWS_EXCEPTION(Failure, list.SetListIndex(-2 - RowCount(list)));
    QCOMPARE(list.ListIndex(), -1);
  }

  void keyCodesAndShiftState_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("shift");
    QTest::newRow("letter") << int(Qt::Key_Q) << int(Qt::NoModifier) << int('Q') << 0;
    QTest::newRow("digit") << int(Qt::Key_5) << int(Qt::NoModifier) << int('5') << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 13 << 0;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << 27 << 0;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 32 << 0;
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << int(Qt::NoModifier) << 34 << 0;
    QTest::newRow("Home") << int(Qt::Key_Home) << int(Qt::NoModifier) << 36 << 0;
    QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier) << 37 << 0;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << 46 << 0;
    QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier) << 116 << 0;
    // The last column adds 1 for Shift, 2 for Ctrl and 4 for Alt, so Ctrl+Alt gives 6. A modifier
    // pressed alone already counts itself as held.
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::NoModifier) << 16 << 1;
    QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << int(Qt::NoModifier) << 17 << 2;
    QTest::newRow("Alt alone") << int(Qt::Key_Alt) << int(Qt::NoModifier) << 18 << 4;
    QTest::newRow("Shift+Down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 40 << 1;
    QTest::newRow("Ctrl+Alt+End") << int(Qt::Key_End) << int(Qt::ControlModifier | Qt::AltModifier) << 35
                                  << 6;
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 9 << 2;
  }

  void keyCodesAndShiftState() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, keyCode);
    QFETCH(int, shift);
    Tree tree;
    FolderList list;
    list.SetPath(tree.root);
    std::vector<KeyDown> seen;
    // The handler receives references, so the values are copied at the time of the call.
    list.OnKeyDown([&](std::int16_t& KeyCode, std::int16_t& Shift) { seen.push_back({KeyCode, Shift}); });

    QTest::keyPress(&list, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));

    QVERIFY(!seen.empty());  // a modifier held goes down first, and raises its own KeyDown
    QCOMPARE(seen.back().keyCode, keyCode);
    QCOMPARE(seen.back().shift, shift);
  }

  void tabOnlyMovesTheFocus_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
  }

  void tabOnlyMovesTheFocus() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Tree tree;
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.widget));
    window.list->SetPath(tree.root);
    window.list->setFocus();
    std::vector<KeyDown> seen;
    window.list->OnKeyDown([&](std::int16_t& KeyCode, std::int16_t& Shift) {
      seen.push_back({KeyCode, Shift});
    });

    QTest::keyClick(window.list, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));

    // The window has just these two controls, so both directions end at the text box: Shift+Tab
    // goes back from the first control and wraps round to the last.
    QCOMPARE(QApplication::focusWidget(), window.after);
    for (const KeyDown& down : seen) QCOMPARE(down.keyCode, std::int16_t{16});  // only the Shift itself
    QCOMPARE(window.list->Path(), tree.root);
  }

  // The handler opens the highlighted entry on every key, as the window
  // does; the list then acts on the key as it stands after the refill.
  void keyDownRunsBeforeTheListActs() {
    Tree tree;
    FolderList list;
    list.SetPath(tree.root);
    std::vector<int> highlightSeen;
    list.OnKeyDown([&](std::int16_t&, std::int16_t&) {
      // Records the highlight before the list has acted on the key, which is what shows the order
      // of the two.
      highlightSeen.push_back(list.ListIndex());
      // Opening a folder puts the highlight on that folder, number -1. The list handles the key
      // from there, so Down leads to the first subfolder of the folder just opened.
      list.SetPath(list.List(list.ListIndex()));
    });
    const auto press = [&](Qt::Key key) { QTest::keyClick(&list, key); };

    press(Qt::Key_Down);  // re-opens the root of the tree, then highlights "a"
    QCOMPARE(list.Path(), tree.root);
    QCOMPARE(list.List(list.ListIndex()), tree.At("a"));

    press(Qt::Key_Down);  // opens "a", then highlights its first subfolder
    QCOMPARE(list.Path(), tree.At("a"));
    QCOMPARE(list.List(list.ListIndex()), tree.At("a/b"));

    // The first press opens "b" and highlights "c"; the second opens "c", where Down finds no row
    // to go to.
    press(Qt::Key_Down);
    press(Qt::Key_Down);  // "c" has no subfolders: the highlight stays on it
    QCOMPARE(list.Path(), tree.At("a/b/c"));
    QCOMPARE(list.ListIndex(), -1);

    press(Qt::Key_Up);  // leaves "c" open and highlights its parent
    QCOMPARE(list.Path(), tree.At("a/b/c"));
    QCOMPARE(list.ListIndex(), -2);

    QTest::keyClick(&list, Qt::Key_Shift);  // a modifier alone opens the highlighted entry too
    QCOMPARE(list.Path(), tree.At("a/b"));

    // One value for each key: the first Down starts on the tree's root, the next three on a first
    // subfolder, Up on "c" itself and Shift on the parent that Up had highlighted.
    QCOMPARE(highlightSeen, (std::vector<int>{-1, 0, 0, 0, -1, -2}));
  }

  void singleClickOnlyHighlights() {
    Tree tree;
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.widget));
    window.list->SetPath(tree.root);
    // The row after the current folder is "a", and the one after that is "Alpha".
    const int alpha = CurrentRow(*window.list) + 2;

    QTest::mouseClick(window.widget.windowHandle(), Qt::LeftButton, Qt::NoModifier, window.CentreOf(alpha));
    QCOMPARE(window.list->List(window.list->ListIndex()), tree.At("Alpha"));
    QCOMPARE(window.list->Path(), tree.root);

    // In an ordinary single-selection view, a click with Ctrl held takes the selection off a
    // selected row. Here the row must stay selected.
    QTest::mouseClick(window.widget.windowHandle(), Qt::LeftButton, Qt::ControlModifier,
                      window.CentreOf(alpha));
    QVERIFY(IsSelected(*window.list, alpha));
  }

  void clickBelowTheLastEntryKeepsTheHighlight() {
    Tree tree;
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.widget));
    window.list->SetPath(tree.At("a/b/c"));  // no subfolders: the list ends high up
    const QPoint below(window.list->viewport()->width() / 2, window.list->viewport()->height() - 3);
    // Makes sure the point really is empty space; a long path above could otherwise put a row
    // there and the click would test something else.
    QVERIFY(!window.list->indexAt(below).isValid());

    QTest::mouseClick(window.list->viewport(), Qt::LeftButton, Qt::NoModifier, below);

    QCOMPARE(window.list->ListIndex(), -1);
    QCOMPARE(SelectedRows(*window.list).size(), 1);
    QCOMPARE(window.list->Path(), tree.At("a/b/c"));
  }

  void doubleClickOpensAndKeepsTheOpenedFolderHighlighted() {
    Tree tree;
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.widget));
    window.list->SetPath(tree.root);
    // After the refill "Alpha" moves up a row and its own first subfolder
    // lies under the pointer when the button comes up.
    const int alpha = CurrentRow(*window.list) + 2;

    QTest::mouseDClick(window.widget.windowHandle(), Qt::LeftButton, Qt::NoModifier, window.CentreOf(alpha));

    QCOMPARE(window.list->Path(), tree.At("Alpha"));
    // A value of 0 would mean that releasing the button had highlighted "One", the row now under
    // the pointer.
    QCOMPARE(window.list->ListIndex(), -1);
    QCOMPARE(SelectedRows(*window.list).size(), 1);
  }

  // The scroll bar comes and goes with the rows that need it, in the same
  // paint: before, it was shown a turn of the event loop later and the list
  // was painted twice.
  void theScrollBarFollowsTheRowsAtOnce() {
    Tree tree;
    // Sixty rows cannot fit into a window 400 pixels high, while the few rows of the tree's root
    // can.
    for (int i = 0; i < 60; ++i) fs::create_directories(tree.At("many/" + std::to_string(i)));
    Window window;
    QVERIFY(QTest::qWaitForWindowExposed(&window.widget));
    window.list->SetPath(tree.root);
    // Lets the layout settle once. No events are processed after this, so the scroll bar has to
    // change within SetPath itself to pass the checks below.
    QCoreApplication::processEvents();
    QVERIFY(!window.list->verticalScrollBar()->isVisible());

    window.list->SetPath(tree.At("many"));
    QVERIFY(window.list->verticalScrollBar()->isVisible());
    window.list->SetPath(tree.root);
    QVERIFY(!window.list->verticalScrollBar()->isVisible());
  }

  void doubleClickHandlerReplacesOpening() {
    Tree tree;
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.widget));
    window.list->SetPath(tree.root);
    std::vector<std::string> asked;
    window.list->OnDblClick([&] { asked.push_back(window.list->List(window.list->ListIndex())); });

    QTest::mouseDClick(window.widget.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       window.CentreOf(CurrentRow(*window.list) + 1));

    // The handler runs once, with the clicked entry already highlighted, and the path stays put
    // because the list no longer opens the entry itself.
    QCOMPARE(asked, std::vector<std::string>{tree.At("a")});
    QCOMPARE(window.list->Path(), tree.root);
  }

  // In every style, and with an icon theme whose open and closed folders
  // are one picture, the folders of the path (open) and the subfolders
  // (closed) look different. Compared: the root's row and the first
  // subfolder's, neither highlighted, each from its first drawn column (the
  // rows are indented by depth) over the icon's width.
  void openAndClosedFoldersLookDifferentInEveryStyle_data() {
    QTest::addColumn<QString>("theme");
    QTest::newRow("no icon theme") << QString();
    QTest::newRow("one folder picture") << QStringLiteral("onefolder");
  }
  void openAndClosedFoldersLookDifferentInEveryStyle() {
    QFETCH(QString, theme);
    QTemporaryDir themes;
    if (!theme.isEmpty()) {
      const QString folder = themes.filePath(theme + QStringLiteral("/16x16/places"));
      QVERIFY(QDir().mkpath(folder));
      QFile index(themes.filePath(theme + QStringLiteral("/index.theme")));
      QVERIFY(index.open(QIODevice::WriteOnly));
      index.write(
          "[Icon Theme]\nName=onefolder\nDirectories=16x16/places\n\n"
          "[16x16/places]\nSize=16\nType=Fixed\n");
      // Closing writes the buffered text to disk, where the icon loader has to find it once the
      // theme is set.
      index.close();
      QImage picture(16, 16, QImage::Format_ARGB32);
      picture.fill(QColor(0x80, 0x60, 0x20));
      // The same picture is saved under both names, so a difference between open and closed cannot
      // come from the theme.
      for (const char* name : {"folder.png", "folder-open.png"}) {
        QVERIFY(picture.save(folder + QLatin1Char('/') + QLatin1String(name)));
      }
    }
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(theme);
    // Theme name and search paths belong to the whole application. The guard puts them back even
    // when a failed check leaves the function early.
    const auto restore = qScopeGuard([&] {
      QIcon::setThemeSearchPaths(searchPaths);
      QIcon::setThemeName(themeName);
    });

    Tree tree;
    for (const QString& key : QStyleFactory::keys()) {
      // setStyle does not take ownership, so the style is declared before the list and is
      // destroyed after it.
      std::unique_ptr<QStyle> style(QStyleFactory::create(key));
      FolderList list;
      list.setStyle(style.get());
      list.resize(300, 400);
      list.SetPath(tree.root);
      const QImage shown = list.viewport()->grab().toImage();
      const auto icon = [&](int row) {
        const QRect rect = RowRect(list, row);
        // A pixel near the right end of the row, beyond the short names, serves as the background.
        // The scan then goes right, column by column, to the first one holding another colour,
        // where the icon begins.
        const QRgb background = shown.pixel(rect.right() - 1, rect.center().y());
        int x = rect.left();
        for (; x < rect.right(); ++x) {
          bool drawn = false;
          for (int y = rect.top(); y <= rect.bottom() && !drawn; ++y) drawn = shown.pixel(x, y) != background;
          if (drawn) break;
        }
        // Both cuts start at their icon's own edge, so the deeper indent of the subfolder does not
        // count as a difference.
        return shown.copy(x, rect.top(), list.iconSize().width(), rect.height());
      };
      // Row 0 is "/" and the other is the row after the current folder. The highlighted row itself
      // is avoided, since its colours would differ anyway.
      QVERIFY2(icon(0) != icon(CurrentRow(list) + 1), qPrintable(key));
    }
  }
};

VOSKEL_QTEST_MAIN(FolderListTest)
#include "FolderListTest.moc"
