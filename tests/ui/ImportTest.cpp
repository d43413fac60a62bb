// Bringing links in through the real window: files given to the program
// (its command line calls ImportFiles) and files dropped onto the window.
#include <filesystem>
#include <set>

#include "tests/ui/WindowFixture.h"

namespace voskel::test {
namespace {

using Rows = std::vector<std::string>;

const std::string kPageFixtures = VOSKEL_PAGE_FIXTURES;
const std::string kImportFixtures = VOSKEL_IMPORT_FIXTURES;

// The rows of the links in fixtures/three_links.html.
const Rows kThreeTexts = {"ホームページ", "メモ～帳 ｶﾀｶﾅ", "Search"};
const Rows kThreePaths = {"http://www.example.co.jp/", "file:///home/user/メモ/index.html",
                          "https://www.example.com/?q=a&b=c"};

using ImportTest = WindowFixture;

// Skips a case that brings bookmarks in where the build cannot read them.
#if VOSKEL_READS_BOOKMARKS
#define SKIP_WITHOUT_BOOKMARKS()
#else
#define SKIP_WITHOUT_BOOKMARKS() GTEST_SKIP() << "this build cannot read bookmarks (no HTML parser)"
#endif

// The page comes back with the folder list and the file name on it, so
// Generate writes the same bytes again.
TEST_F(ImportTest, AReopenedPageIsWrittenAgainByteForByte) {
  const std::string folder = home / "web";
  std::filesystem::create_directory(folder);
  std::filesystem::copy_file(kPageFixtures + "/three_links.html", folder + "/desk.html");

  form->ImportFiles({folder + "/desk.html"});

  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(RowsOf(*form->List1), kThreeTexts);
  EXPECT_EQ(RowsOf(*form->List2), kThreePaths);
  EXPECT_EQ(form->Dir1->Path(), folder);
  EXPECT_EQ(form->Text3->Text(), "desk");
  EXPECT_TRUE(form->Command1->Enabled());

  Retype(*form->Text3, "again");
  driver->Click(*form->Command1);
  EXPECT_EQ(ReadBytes(folder + "/again.html"), ReadBytes(kPageFixtures + "/three_links.html"));
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown.back().text, "again.htmlを生成しました");
}

// Dropped bookmarks join the links already there; folder and name stay.
TEST_F(ImportTest, DroppedBookmarksAreAppended) {
  SKIP_WITHOUT_BOOKMARKS();
  AddLink("既存", "old.html");
  Retype(*form->Text3, "mine");
  const std::string folder = form->Dir1->Path();

  ASSERT_TRUE(driver->DropFiles(form->List1, {kImportFixtures + "/chromium_bookmarks.html"}));

  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(RowsOf(*form->List1),
            (Rows{"既存", "The Chromium Projects", "検索 &lt;b&gt;太字&lt;/b&gt; '引用'",
                  "ブックマークレット", "その他"}));
  ASSERT_EQ(form->List2->ListCount(), 5);
  EXPECT_EQ(RowsOf(*form->List2)[1], "https://www.chromium.org/");
  EXPECT_EQ(form->Dir1->Path(), folder);
  EXPECT_EQ(form->Text3->Text(), "mine");
}

// Each file that brings nothing is named in one message; the others are
// read all the same.
TEST_F(ImportTest, FilesThatBringNothingAreReportedAndTheRestRead) {
  const std::string missing = home / "missing.html";
  const std::string page = home / "desk.html";
  std::filesystem::copy_file(kPageFixtures + "/three_links.html", page);

  ASSERT_TRUE(driver->DropFiles(
      nullptr, {missing, kImportFixtures + "/other.html", page, kImportFixtures + "/notes.txt"}));

  using Shown = RecordingMessageBox::Shown;
  const std::string notLinks = "voskel のページでもブラウザーのブックマークでもありません。";
  EXPECT_EQ(messages.shown,
            (std::vector<Shown>{{"「" + missing + "」を読み込めません。ファイルが見つかりません。\n「" +
                                     kImportFixtures + "/other.html」を読み込めません。" + notLinks + "\n「" +
                                     kImportFixtures + "/notes.txt」を読み込めません。" + notLinks,
                                 MessageStyle::OkOnly, ""}}));
  EXPECT_EQ(RowsOf(*form->List1), kThreeTexts);
  EXPECT_EQ(form->Text3->Text(), "desk");
  EXPECT_TRUE(programEnd.statuses.empty());
}

// Links go through the list's one append path: a full list takes no more,
// and says how many stayed out.
TEST_F(ImportTest, AFullListTakesNoMore) {
  SKIP_WITHOUT_BOOKMARKS();
  for (int i = 0; i < kMaxLinks - 1; ++i) {
    form->List1->AddItem("x");
    form->List2->AddItem("y");
  }
  const std::string bookmarks = kImportFixtures + "/chromium_bookmarks.html";

  form->ImportFiles({bookmarks});

  EXPECT_EQ(form->List1->ListCount(), kMaxLinks);
  EXPECT_EQ(form->List2->ListCount(), kMaxLinks);
  EXPECT_EQ(form->List1->List(kMaxLinks - 1), "The Chromium Projects");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "リンクは 32767 個までしか追加できません。「" + bookmarks +
                                        "」のリンクのうち 3 個は追加されませんでした。");
  EXPECT_TRUE(programEnd.statuses.empty());
}

// Many files that bring nothing: one message names the first ten and
// counts the rest.
TEST_F(ImportTest, ManyFilesThatBringNothingMakeOneMessage) {
  std::vector<std::string> paths;
  for (int i = 0; i < 1000; ++i) paths.push_back(home / ("missing" + std::to_string(i) + ".html"));

  form->ImportFiles(paths);

  ASSERT_EQ(messages.shown.size(), 1u);
  const std::string& text = messages.shown[0].text;
  EXPECT_TRUE(text.starts_with("「" + paths[0] + "」を読み込めません。ファイルが見つかりません。\n")) << text;
  EXPECT_NE(text.find(paths[9]), std::string::npos);
  EXPECT_EQ(text.find(paths[10]), std::string::npos);
  EXPECT_TRUE(text.ends_with("\nほかに 990 個のファイルも読み込めませんでした。")) << text;
}

// A page whose name is not valid UTF-8 is written again under its own
// name, not beside itself under the name the box shows.
TEST_F(ImportTest, APageNamedInOtherBytesIsWrittenAgainInPlace) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows names files in UTF-16: there is no name in other bytes";
#endif
  const std::string folder = home / "web";
  std::filesystem::create_directory(folder);
  const std::string page = folder + "/bad\xff\xfename.html";
  std::filesystem::copy_file(kPageFixtures + "/three_links.html", page);
  form->ImportFiles({page});
  EXPECT_TRUE(messages.shown.empty());

  driver->Click(*form->Command1);

  EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"bad\xff\xfename.html"}));
  EXPECT_EQ(ReadBytes(page), ReadBytes(kPageFixtures + "/three_links.html"));
}

TEST_F(ImportTest, DropsOfAnythingButFilesAreNotTaken) { EXPECT_FALSE(driver->DragTextOver("just text")); }

}  // namespace
}  // namespace voskel::test
