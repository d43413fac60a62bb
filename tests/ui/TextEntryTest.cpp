// The enable rules of Add and Generate, Enter in the boxes, the whole
// keyboard path to a page, and the folder list following the keyboard.
#include <sys/stat.h>

#include <QClipboard>
#include <QFile>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "model/LinkList.h"
#include "page/WritePage.h"
#include "platform/PageFile.h"
#include "platform/qt/TextBox.h"
#include "tests/support/QtTestMain.h"
#include "tests/ui/FormFixture.h"

using voskel::MessageStyle;
using voskel::test::FormFixture;
using Action = std::function<void(FormFixture&)>;
Q_DECLARE_METATYPE(Action)

namespace {

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A folder tree for the folder list: root/{Alpha/{a1/{deep}, a2}, beta, .hidden}.
struct Tree {
  QTemporaryDir dir;
  Tree() {
    QDir root(dir.path());
    for (const char* sub : {"Alpha/a1/deep", "Alpha/a2", "beta", ".hidden"})
      root.mkpath(QString::fromUtf8(sub));
  }
  std::string Path(const char* relative = "") const {
    const std::string root = dir.path().toStdString();
    return *relative ? root + "/" + relative : root;
  }
};

}  // namespace

class TextEntryTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void addFollowsTheDisplayTextAndGenerateTheFileName_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("addEnabled");
    QTest::addColumn<bool>("generateEnabled");
    QTest::newRow("nothing typed") << Action([](FormFixture&) {}) << false << false;
    QTest::newRow("one character in Text1")
        << Action([](FormFixture& f) { FormFixture::Type(f.form->Text1, QStringLiteral("x")); }) << true
        << false;
    QTest::newRow("typed and deleted again") << Action([](FormFixture& f) {
      FormFixture::Type(f.form->Text1, QStringLiteral("x"));
      FormFixture::Key(f.form->Text1, Qt::Key_Backspace);
    }) << false << false;
    QTest::newRow("blanks count as text") << Action([](FormFixture& f) {
      FormFixture::Type(f.form->Text1, QStringLiteral("  "));
      FormFixture::Type(f.form->Text3, QStringLiteral(" "));
    }) << true << true;
    QTest::newRow("Text2 changes nothing")
        << Action([](FormFixture& f) { FormFixture::Type(f.form->Text2, QStringLiteral("path")); }) << false
        << false;
    QTest::newRow("emptying Text2 changes nothing") << Action([](FormFixture& f) {
      FormFixture::Type(f.form->Text1, QStringLiteral("x"));
      FormFixture::Type(f.form->Text2, QStringLiteral("p"));
      FormFixture::Key(f.form->Text2, Qt::Key_Backspace);
    }) << true << false;
    QTest::newRow("a selected row fills Text1") << Action([](FormFixture& f) {
      f.AddLink(QStringLiteral("A"), QStringLiteral("a"));
      FormFixture::ClickRow(f.form->List1, 0);
    }) << true << false;
    QTest::newRow("an Add clears Text1")
        << Action([](FormFixture& f) { f.AddLink(QStringLiteral("A"), QStringLiteral("a")); }) << false
        << false;
    QTest::newRow("a file name") << Action([](FormFixture& f) {
      FormFixture::Type(f.form->Text3, QStringLiteral("page"));
    }) << false << true;
    QTest::newRow("a file name pasted and cut") << Action([](FormFixture& f) {
      f.form->Text3->SetText("page");
      FormFixture::Retype(f.form->Text3, QString());
    }) << false << false;
  }
  void addFollowsTheDisplayTextAndGenerateTheFileName() {
    QFETCH(Action, action);
    QFETCH(bool, addEnabled);
    QFETCH(bool, generateEnabled);
    FormFixture f;
    action(f);
    QCOMPARE(f.form->Command3->Enabled(), addEnabled);
    QCOMPARE(f.form->Command1->Enabled(), generateEnabled);
  }

  void enterMovesTheFocusOn_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("displayText");
    QTest::addColumn<QString>("focusAfter");
    QTest::newRow("Text1 empty") << QStringLiteral("Text1") << QString() << QStringLiteral("Text2");
    QTest::newRow("Text1 holding text")
        << QStringLiteral("Text1") << QStringLiteral("A") << QStringLiteral("Text2");
    QTest::newRow("Text2, Add disabled") << QStringLiteral("Text2") << QString() << QStringLiteral("Text2");
    QTest::newRow("Text2, Add enabled")
        << QStringLiteral("Text2") << QStringLiteral("A") << QStringLiteral("Command3");
    QTest::newRow("Text3 empty") << QStringLiteral("Text3") << QString() << QStringLiteral("Text3");
    QTest::newRow("Text3 holding a name")
        << QStringLiteral("Text3") << QStringLiteral("page") << QStringLiteral("Command1");
  }
  void enterMovesTheFocusOn() {
    QFETCH(QString, box);
    QFETCH(QString, displayText);
    QFETCH(QString, focusAfter);
    FormFixture f;
    auto* target = f.Window()->findChild<voskel::qt::TextBox*>(box);
    // Text3's own text decides for Text3; Text1's decides for Text1 and Text2.
    FormFixture::Type(box == QStringLiteral("Text3") ? f.form->Text3 : f.form->Text1, displayText);
    const std::string before = target->Text();
    target->SetFocus();
    FormFixture::Key(static_cast<QWidget*>(target), Qt::Key_Return);
    QCOMPARE(FormFixture::FocusName(), focusAfter);
    QCOMPARE(target->Text(), before);
    QVERIFY(f.messages.shown.empty());
    QCOMPARE(f.form->List1->ListCount(), 0);
  }

  // Type, Enter, type, Enter, Enter; file name, Enter, Enter: the page is on
  // disk and confirmed.
  void theKeyboardAloneMakesAPage() {
    FormFixture f;
    FormFixture::Type(QApplication::focusWidget(), QStringLiteral("ホーム ページ"));
    FormFixture::Key(QApplication::focusWidget(), Qt::Key_Return);
    FormFixture::Type(QApplication::focusWidget(), QStringLiteral("http://example.com/~a&b"));
    FormFixture::Key(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(FormFixture::FocusName(), QStringLiteral("Command3"));
    FormFixture::Key(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(FormFixture::FocusName(), QStringLiteral("Text1"));
    QCOMPARE(f.form->List1->ListCount(), 1);
    // Add disabled itself while it had the focus; no other control may have
    // been handed the focus on the way (List1 would enable Delete).
    QVERIFY(!f.form->Command4->Enabled());

    f.form->Text3->SetFocus();
    FormFixture::Type(f.form->Text3, QStringLiteral("desk"));
    FormFixture::Key(f.form->Text3, Qt::Key_Return);
    QCOMPARE(FormFixture::FocusName(), QStringLiteral("Command1"));
    QVERIFY(!QFile::exists(f.home.filePath(QStringLiteral("desk.html"))));
    FormFixture::Key(QApplication::focusWidget(), Qt::Key_Return);

    QCOMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.messages.shown[0].text, std::string("desk.htmlを生成しました"));
    QCOMPARE(f.messages.shown[0].style, MessageStyle::Information);
    QCOMPARE(f.messages.shown[0].title, std::optional<std::string>(""));

    // The same page as the writer makes for the same list on its own.
    QTemporaryDir expectedDir;
    voskel::LinkList plain;
    plain.Append("ホーム ページ", "http://example.com/~a&b");
    voskel::test::RecordingMessageBox quiet;
    voskel::PageFile page;
    QVERIFY(voskel::WritePage(plain, expectedDir.path().toStdString(), "desk", quiet, page));
    QCOMPARE(ReadFile(f.home.filePath(QStringLiteral("desk.html"))),
             ReadFile(expectedDir.filePath(QStringLiteral("desk.html"))));
  }

  // A NUL pasted into the file name would cut the path short and replace
  // another file; the box drops it, so the page gets the name as shown.
  void aPastedNulInTheFileNameReplacesNoOtherFile() {
    FormFixture f;
    QFile keep(f.home.filePath(QStringLiteral("keep.txt")));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.write("kept");
    keep.close();
    f.AddLink(QStringLiteral("A"), QStringLiteral("a"));
    f.form->Text3->SetFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("keep.txt") + QChar(u'\0') + QStringLiteral("x"));
    FormFixture::Key(f.form->Text3, Qt::Key_V, Qt::ControlModifier);
    FormFixture::Click(f.form->Command1);

    QCOMPARE(f.form->Text3->Text(), std::string("keep.txtx"));
    QCOMPARE(ReadFile(f.home.filePath(QStringLiteral("keep.txt"))), QByteArray("kept"));
    QVERIFY(QFile::exists(f.home.filePath(QStringLiteral("keep.txtx.html"))));
    QCOMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.messages.shown[0].text, std::string("keep.txtx.htmlを生成しました"));
  }

  void generateRefusesAnEmptyList() {
    FormFixture f;
    FormFixture::Type(f.form->Text3, QStringLiteral("desk"));
    FormFixture::Click(f.form->Command1);
    QCOMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.messages.shown[0].text, std::string("リンク先が追加されていません"));
    QVERIFY(!QFile::exists(f.home.filePath(QStringLiteral("desk.html"))));
  }

  // Every key first opens the highlighted folder, then acts on the list.
  void theFolderListFollowsTheKeyboardOneKeyBehind_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("pathAfter");
    QTest::addColumn<QString>("highlightedAfter");
    QTest::newRow("Down once: the current folder again")
        << QList<int>{Qt::Key_Down} << QString() << QStringLiteral("Alpha");
    QTest::newRow("Down twice: opens the first subfolder")
        << QList<int>{Qt::Key_Down, Qt::Key_Down} << QStringLiteral("Alpha") << QStringLiteral("Alpha/a1");
    QTest::newRow("Down, Down, Up: opens a1, then highlights its parent")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << QStringLiteral("Alpha/a1")
        << QStringLiteral("Alpha");
    QTest::newRow("Up once: highlights the parent")
        << QList<int>{Qt::Key_Up} << QString() << QStringLiteral("..");
    QTest::newRow("Up twice: opens the parent")
        << QList<int>{Qt::Key_Up, Qt::Key_Up} << QStringLiteral("..") << QStringLiteral("../..");
    QTest::newRow("Shift alone opens the highlighted entry")
        << QList<int>{Qt::Key_Down, Qt::Key_Shift} << QStringLiteral("Alpha") << QStringLiteral("Alpha");
  }
  void theFolderListFollowsTheKeyboardOneKeyBehind() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, pathAfter);
    QFETCH(QString, highlightedAfter);
    FormFixture f;
    Tree tree;
    f.form->Dir1->SetPath(tree.Path());
    f.form->Dir1->SetFocus();
    for (int key : keys) FormFixture::Key(f.form->Dir1, static_cast<Qt::Key>(key));

    const auto resolve = [&](const QString& relative) {
      return QDir::cleanPath(QDir(tree.dir.path()).filePath(relative)).toStdString();
    };
    QCOMPARE(f.form->Dir1->Path(), resolve(pathAfter));
    QCOMPARE(f.form->Dir1->List(f.form->Dir1->ListIndex()), resolve(highlightedAfter));
    QVERIFY(f.messages.shown.empty());
  }

  void aHeldKeyOpensWhatEachRepeatLeftHighlighted() {
    FormFixture f;
    Tree tree;
    f.form->Dir1->SetPath(tree.Path());
    f.form->Dir1->SetFocus();
    for (bool repeat : {false, true, true}) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), repeat);
      QApplication::sendEvent(voskel::test::Widget(f.form->Dir1), &press);
    }
    QCOMPARE(f.form->Dir1->Path(), tree.Path("Alpha/a1"));
    QCOMPARE(f.form->Dir1->List(f.form->Dir1->ListIndex()), tree.Path("Alpha/a1/deep"));
  }

  // A folder that has gone since the list was filled: a message, and the
  // list moves to the nearest folder that is still there; the links stay.
  void aVanishedFolderIsReportedAndTheListRecovers_data() {
    QTest::addColumn<bool>("byDoubleClick");
    QTest::newRow("by a key") << false;
    QTest::newRow("by a double click") << true;
  }
  void aVanishedFolderIsReportedAndTheListRecovers() {
    QFETCH(bool, byDoubleClick);
    FormFixture f;
    f.AddLink(QStringLiteral("A"), QStringLiteral("a"));
    Tree tree;
    f.form->Dir1->SetPath(tree.Path("Alpha"));
    f.form->Dir1->SetListIndex(0);  // a1
    QDir(tree.dir.filePath(QStringLiteral("Alpha"))).removeRecursively();

    if (byDoubleClick) {
      FormFixture::DoubleClickRow(f.form->Dir1, voskel::test::CurrentRow(*voskel::test::View(f.form->Dir1)));
    } else {
      f.form->Dir1->SetFocus();
      FormFixture::Key(f.form->Dir1, Qt::Key_Down);
    }
    QCOMPARE(f.messages.shown.size(), 1u);
    QVERIFY(QString::fromStdString(f.messages.shown[0].text).startsWith(QStringLiteral("76:")));
    QCOMPARE(f.messages.shown[0].title, std::optional<std::string>());
    QCOMPARE(f.form->Dir1->Path(), tree.Path());
    QVERIFY(f.programEnd.statuses.empty());
    QCOMPARE(f.form->List1->ListCount(), 1);
  }

  // More subfolders than a 16-bit number counts: every one is numbered from
  // 0 and the last opens from the keyboard.
  void aFolderOfMoreThan32767SubfoldersOpensToTheLast() {
    constexpr int kSubfolders = 33000;
    // On a memory file system where there is one: making them is then quick.
    QTemporaryDir big(QDir(QStringLiteral("/dev/shm")).exists()
                          ? QStringLiteral("/dev/shm/voskel-test-XXXXXX")
                          : QDir::tempPath() + QStringLiteral("/voskel-test-XXXXXX"));
    const std::string root = big.path().toStdString();
    const auto name = [](int i) {
      return QStringLiteral("d%1").arg(i, 5, 10, QLatin1Char('0')).toStdString();
    };
    for (int i = 0; i < kSubfolders; ++i) QVERIFY(mkdir((root + "/" + name(i)).c_str(), 0755) == 0);
    FormFixture f;
    f.form->Dir1->SetPath(root);

    QCOMPARE(f.form->Dir1->ListCount(), kSubfolders);
    QCOMPARE(f.form->Dir1->List(-1), root);
    for (int i : {0, 32767, 32768, kSubfolders - 1}) QCOMPARE(f.form->Dir1->List(i), root + "/" + name(i));
    QCOMPARE(f.form->Dir1->List(kSubfolders), std::string());

    f.form->Dir1->SetListIndex(kSubfolders - 1);
    QCOMPARE(f.form->Dir1->ListIndex(), kSubfolders - 1);
    f.form->Dir1->SetFocus();
    FormFixture::Key(f.form->Dir1, Qt::Key_Shift);  // opens the highlighted entry
    QCOMPARE(f.form->Dir1->Path(), root + "/" + name(kSubfolders - 1));
    QCOMPARE(f.form->Dir1->ListIndex(), -1);
    QVERIFY(f.messages.shown.empty());
  }

  // A folder opened through a symbolic link keeps the path the user took,
  // and the page is written there.
  void aSymbolicLinkStaysInThePathTheUserTook() {
    FormFixture f;
    Tree tree;
    std::filesystem::create_directory_symlink(tree.Path("Alpha"), tree.Path("link"));
    f.form->Dir1->SetPath(tree.Path());
    QCOMPARE(f.form->Dir1->List(2), tree.Path("link"));  // Alpha, beta, link
    f.form->Dir1->SetListIndex(2);
    f.form->Dir1->SetFocus();
    FormFixture::Key(f.form->Dir1, Qt::Key_Shift);

    QCOMPARE(f.form->Dir1->Path(), tree.Path("link"));
    QCOMPARE(f.form->Dir1->List(0), tree.Path("link/a1"));
    QCOMPARE(f.form->Dir1->List(-2), tree.Path());

    f.AddLink(QStringLiteral("A"), QStringLiteral("a"));
    f.form->Text3->SetText("desk");
    FormFixture::Click(f.form->Command1);
    QVERIFY(QFile::exists(QString::fromStdString(tree.Path("Alpha/desk.html"))));
    QCOMPARE(f.form->Dir1->Path(), tree.Path("link"));
  }
};

VOSKEL_QTEST_MAIN(TextEntryTest)
#include "TextEntryTest.moc"
