// Bringing links in through the real window: files given to the program
// (its command line calls ImportFiles) and files dropped onto the window.
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QtTest>
#include <filesystem>

#include "tests/support/QtTestMain.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/FormFixture.h"

using voskel::MessageStyle;
using voskel::test::FormFixture;
using voskel::test::ReadBytes;
using Rows = std::vector<std::string>;

namespace {

const std::string kPageFixtures = VOSKEL_PAGE_FIXTURES;
const std::string kImportFixtures = VOSKEL_IMPORT_FIXTURES;

// The rows of the links in fixtures/three_links.html.
const Rows kThreeTexts = {"ホームページ", "メモ～帳 ｶﾀｶﾅ", "Search"};
const Rows kThreePaths = {"http://www.example.co.jp/", "file:///home/user/メモ/index.html",
                          "https://www.example.com/?q=a&b=c"};

// Drops files onto a point of the window, as a file manager does.
void Drop(QWidget* target, const std::vector<std::string>& paths) {
  QMimeData data;
  QList<QUrl> urls;
  for (const std::string& path : paths) urls << QUrl::fromLocalFile(QString::fromStdString(path));
  data.setUrls(urls);
  const QPoint at = target->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  QVERIFY(drop.isAccepted());
}

}  // namespace

class ImportTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The page comes back with the folder list and the file name on it, so
  // Generate writes the same bytes again.
  void aReopenedPageIsWrittenAgainByteForByte() {
    FormFixture f;
    const std::string folder = f.HomePath() + "/web";
    std::filesystem::create_directory(folder);
    std::filesystem::copy_file(kPageFixtures + "/three_links.html", folder + "/desk.html");

    f.form->ImportFiles({folder + "/desk.html"});

    QVERIFY(f.messages.shown.empty());
    QCOMPARE(f.Rows(f.form->List1), kThreeTexts);
    QCOMPARE(f.Rows(f.form->List2), kThreePaths);
    QCOMPARE(f.form->Dir1->Path(), folder);
    QCOMPARE(f.form->Text3->Text(), std::string("desk"));
    QVERIFY(f.form->Command1->Enabled());

    FormFixture::Retype(f.form->Text3, QStringLiteral("again"));
    FormFixture::Click(f.form->Command1);
    QCOMPARE(ReadBytes(folder + "/again.html"), ReadBytes(kPageFixtures + "/three_links.html"));
    QCOMPARE(f.messages.shown.back().text, std::string("again.htmlを生成しました"));
  }

  // Dropped bookmarks join the links already there; folder and name stay.
  void droppedBookmarksAreAppended() {
    FormFixture f;
    f.AddLink(QStringLiteral("既存"), QStringLiteral("old.html"));
    FormFixture::Retype(f.form->Text3, QStringLiteral("mine"));
    const std::string folder = f.form->Dir1->Path();

    Drop(voskel::test::Widget(f.form->List1), {kImportFixtures + "/chromium_bookmarks.html"});

    QVERIFY(f.messages.shown.empty());
    QCOMPARE(f.Rows(f.form->List1),
             (Rows{"既存", "The Chromium Projects", "検索 &lt;b&gt;太字&lt;/b&gt; '引用'",
                   "ブックマークレット", "その他"}));
    QCOMPARE(f.form->List2->ListCount(), 5);
    QCOMPARE(f.Rows(f.form->List2)[1], std::string("https://www.chromium.org/"));
    QCOMPARE(f.form->Dir1->Path(), folder);
    QCOMPARE(f.form->Text3->Text(), std::string("mine"));
  }

  // Each file that brings nothing is named in one message; the others are
  // read all the same.
  void filesThatBringNothingAreReportedAndTheRestRead() {
    FormFixture f;
    const std::string missing = f.HomePath() + "/missing.html";
    const std::string page = f.HomePath() + "/desk.html";
    std::filesystem::copy_file(kPageFixtures + "/three_links.html", page);

    Drop(f.Window(), {missing, kImportFixtures + "/other.html", page, kImportFixtures + "/notes.txt"});

    using Shown = voskel::test::RecordingMessageBox::Shown;
    const std::string notLinks = "voskel のページでもブラウザーのブックマークでもありません。";
    QCOMPARE(f.messages.shown,
             (std::vector<Shown>{{"「" + missing + "」を読み込めません。ファイルが見つかりません。\n「" +
                                      kImportFixtures + "/other.html」を読み込めません。" + notLinks +
                                      "\n「" + kImportFixtures + "/notes.txt」を読み込めません。" + notLinks,
                                  MessageStyle::OkOnly, ""}}));
    QCOMPARE(f.Rows(f.form->List1), kThreeTexts);
    QCOMPARE(f.form->Text3->Text(), std::string("desk"));
    QVERIFY(f.programEnd.statuses.empty());
  }

  // Links go through the list's one append path: a full list takes no more,
  // and says how many stayed out.
  void aFullListTakesNoMore() {
    FormFixture f;
    for (int i = 0; i < voskel::kMaxLinks - 1; ++i) {
      f.form->List1->AddItem("x");
      f.form->List2->AddItem("y");
    }
    const std::string bookmarks = kImportFixtures + "/chromium_bookmarks.html";

    f.form->ImportFiles({bookmarks});

    QCOMPARE(f.form->List1->ListCount(), voskel::kMaxLinks);
    QCOMPARE(f.form->List2->ListCount(), voskel::kMaxLinks);
    QCOMPARE(f.form->List1->List(voskel::kMaxLinks - 1), std::string("The Chromium Projects"));
    QCOMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.messages.shown[0].text, "リンクは 32767 個までしか追加できません。「" + bookmarks +
                                           "」のリンクのうち 3 個は追加されませんでした。");
    QVERIFY(f.programEnd.statuses.empty());
  }

  // Many files that bring nothing: one message names the first ten and
  // counts the rest.
  void manyFilesThatBringNothingMakeOneMessage() {
    FormFixture f;
    std::vector<std::string> paths;
    for (int i = 0; i < 1000; ++i) paths.push_back(f.HomePath() + "/missing" + std::to_string(i) + ".html");

    f.form->ImportFiles(paths);

    QCOMPARE(f.messages.shown.size(), 1u);
    const std::string& text = f.messages.shown[0].text;
    QVERIFY(text.starts_with("「" + paths[0] + "」を読み込めません。ファイルが見つかりません。\n"));
    QVERIFY(text.find(paths[9]) != std::string::npos);
    QVERIFY(text.find(paths[10]) == std::string::npos);
    QVERIFY(text.ends_with("\nほかに 990 個のファイルも読み込めませんでした。"));
  }

  // A page whose name is not valid UTF-8 is written again under its own
  // name, not beside itself under the name the box shows.
  void aPageNamedInOtherBytesIsWrittenAgainInPlace() {
    FormFixture f;
    const std::string folder = f.HomePath() + "/web";
    std::filesystem::create_directory(folder);
    const std::string page = folder + "/bad\xff\xfename.html";
    std::filesystem::copy_file(kPageFixtures + "/three_links.html", page);
    f.form->ImportFiles({page});
    QVERIFY(f.messages.shown.empty());

    FormFixture::Click(f.form->Command1);

    const std::set<std::string> names = voskel::test::NamesIn(folder);
    const std::string written = ReadBytes(page);
    std::filesystem::remove_all(folder);  // QTemporaryDir cannot remove a name in other bytes
    QCOMPARE(names, (std::set<std::string>{"bad\xff\xfename.html"}));
    QCOMPARE(written, ReadBytes(kPageFixtures + "/three_links.html"));
  }

  void dropsOfAnythingButFilesAreNotTaken() {
    FormFixture f;
    QMimeData data;
    data.setText(QStringLiteral("just text"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.Window(), &enter);
    QVERIFY(!enter.isAccepted());
  }
};

VOSKEL_QTEST_MAIN(ImportTest)
#include "ImportTest.moc"
