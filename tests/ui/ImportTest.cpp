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
    QCOMPARE(f.Rows(f.form->List1), (Rows{"既存", "The Chromium Projects", "検索 <b>太字</b> '引用'",
                                          "ブックマークレット", "その他"}));
    QCOMPARE(f.form->List2->ListCount(), 5);
    QCOMPARE(f.Rows(f.form->List2)[1], std::string("https://www.chromium.org/"));
    QCOMPARE(f.form->Dir1->Path(), folder);
    QCOMPARE(f.form->Text3->Text(), std::string("mine"));
  }

  // Each file that brings nothing is named in a message; the others are
  // read all the same.
  void filesThatBringNothingAreReportedAndTheRestRead() {
    FormFixture f;
    const std::string missing = f.HomePath() + "/missing.html";
    const std::string page = f.HomePath() + "/desk.html";
    std::filesystem::copy_file(kPageFixtures + "/three_links.html", page);

    Drop(f.Window(), {missing, kImportFixtures + "/other.html", page, kImportFixtures + "/notes.txt"});

    using Shown = voskel::test::RecordingMessageBox::Shown;
    const std::string notLinks = "voskel のページでもブラウザーのブックマークでもありません。";
    QCOMPARE(
        f.messages.shown,
        (std::vector<Shown>{
            {"「" + missing + "」を読み込めません。ファイルが見つかりません。", MessageStyle::OkOnly, ""},
            {"「" + kImportFixtures + "/other.html」を読み込めません。" + notLinks, MessageStyle::OkOnly, ""},
            {"「" + kImportFixtures + "/notes.txt」を読み込めません。" + notLinks, MessageStyle::OkOnly,
             ""}}));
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
