/*
 * Checks how ReadLinksFile sorts a path into a page, a bookmarks file or a refusal, and which
 * fields it fills for each. A page gives links, folder and page name; bookmarks give links alone;
 * a refusal gives no links and a message with the path and the reason. Tests that depend on a
 * file's name, folder or permissions work in a TempFolder of their own, and the others read the
 * fixtures in place. Two tests look at side effects instead: opening a pipe and writing to the
 * folder.
 */
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "import/ReadLinksFile.h"
#include "tests/support/TempFolder.h"

namespace voskel::test {
namespace {

// Kept as std::string, so that a file name can be added with + at run time.
const std::string kImportFixtures = VOSKEL_IMPORT_FIXTURES;
const std::string kPageFixtures = VOSKEL_PAGE_FIXTURES;

// Both copies hold the same bytes, so the different page names can only come from the file
// extensions.
TEST(ReadLinksFileTest, APagePointsTheWriterAtItself) {
  TempFolder folder;
  std::filesystem::copy_file(kPageFixtures + "/three_links.html", folder / "desk.html");
  std::filesystem::copy_file(kPageFixtures + "/three_links.html", folder / "desk.htm");

  const LinksFile html = ReadLinksFile(folder / "desk.html");
  EXPECT_EQ(html.kind, LinksFile::Kind::Page);
  EXPECT_EQ(html.links.size(), 3u);
  EXPECT_EQ(html.folder, folder.Str());
  EXPECT_EQ(html.pageName, "desk");

  // Not ".html": the writer would add it, so the name is kept whole.
  const LinksFile htm = ReadLinksFile(folder / "desk.htm");
  EXPECT_EQ(htm.kind, LinksFile::Kind::Page);
  EXPECT_EQ(htm.pageName, "desk.htm");
}

TEST(ReadLinksFileTest, RelativePathsGiveAnAbsoluteFolder) {
  TempFolder folder;
  std::filesystem::copy_file(kPageFixtures + "/three_links.html", folder / "desk.html");
  // The working directory belongs to the whole process. It is put back right after the read,
  // before the checks and before the temporary folder goes away.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  const LinksFile file = ReadLinksFile("./desk.html");
  std::filesystem::current_path(before);
  EXPECT_EQ(file.folder, folder.Str());
  EXPECT_EQ(file.pageName, "desk");
}

// Four links is the full count of the Chromium export. Empty folder and pageName are how the
// result says that this file is not a place to write to.
TEST(ReadLinksFileTest, BookmarksLeaveFolderAndNameAlone) {
  const LinksFile file = ReadLinksFile(kImportFixtures + "/chromium_bookmarks.html");
  EXPECT_EQ(file.kind, LinksFile::Kind::Bookmarks);
  EXPECT_EQ(file.links.size(), 4u);
  EXPECT_TRUE(file.folder.empty());
  EXPECT_TRUE(file.pageName.empty());
}

// The make function gets the path after "{tmp}" has been replaced, and is null where a fixture is
// used or nothing needs creating. It is a plain function pointer, so its lambdas cannot capture
// anything. The why text is only the part of the message after the common beginning.
struct RefusalCase {
  std::string label;
  std::string path;  // "{tmp}" stands for a fresh folder
  void (*make)(const std::string& path);
  std::string why;
};

class ReadLinksFileRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ReadLinksFileRefusalTest, NamesTheFileAndWhy) {
  TempFolder folder;
  std::string path = GetParam().path;
  // "{tmp}" is five characters long: "{tmp}/pipe" keeps "/pipe", and "{tmp}" alone keeps nothing,
  // so the path is the folder itself.
  if (path.starts_with("{tmp}")) path = folder.Str() + path.substr(5);
  if (GetParam().make != nullptr) GetParam().make(path);

  const LinksFile file = ReadLinksFile(path);
  EXPECT_EQ(file.kind, LinksFile::Kind::Refused);
  EXPECT_TRUE(file.links.empty());
  // The message is compared whole and repeats the path exactly as it was passed in.
  EXPECT_EQ(file.message, "「" + path + "」を読み込めません。" + GetParam().why);
}

// Two cases use the same x.html without meeting, since each test makes its own folder. The charset
// in a message is spelled as the file spells it.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadLinksFileRefusalTest,
    ::testing::Values(
        RefusalCase{"Missing", "{tmp}/nothing.html", nullptr, "ファイルが見つかりません。"},
        RefusalCase{"Folder", "{tmp}", nullptr, "フォルダーです。"},
        RefusalCase{"NamedPipe", "{tmp}/pipe",
                    [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
                    "通常のファイルではありません。"},
        RefusalCase{"OneGibibyte", "{tmp}/huge.html",
                    [](const std::string& p) {
                      // resize_file needs an existing file, so an empty one is made first. One GiB
                      // is sixteen times the 64 MiB limit named in the message.
                      WriteBytes(p, "");
                      std::filesystem::resize_file(p, 1ull << 30);  // sparse: takes no disk
                    },
                    "ファイルが大きすぎます (64 MiB まで)。"},
        RefusalCase{"TruncatedPage", kPageFixtures + "/truncated_page.html", nullptr,
                    "voskel のページの形をしていません (途中で切れているか、書き換えられています)。"},
        RefusalCase{"OtherHtml", kImportFixtures + "/other.html", nullptr,
                    "voskel のページでもブラウザーのブックマークでもありません。"},
        RefusalCase{"Text", kImportFixtures + "/notes.txt", nullptr,
                    "voskel のページでもブラウザーのブックマークでもありません。"},
        RefusalCase{"DeepNesting", "{tmp}/deep.html",
                    [](const std::string& p) {
                      // About 700 kB in all, far below the size limit, so the nesting is what gets
                      // this file refused.
                      std::string html = "<!DOCTYPE NETSCAPE-Bookmark-file-1>";
                      for (int i = 0; i < 100000; ++i) html += "<DL><p>";
                      WriteBytes(p, html);
                    },
                    "フォルダーや要素の入れ子が深すぎます。"},
        RefusalCase{"UnknownCharset", "{tmp}/x.html",
                    [](const std::string& p) {
                      WriteBytes(p, "<!DOCTYPE NETSCAPE-Bookmark-file-1><meta charset=\"x-none\">");
                    },
                    "文字コード「x-none」には対応していません。"},
        RefusalCase{"InvalidBytes", "{tmp}/x.html",
                    [](const std::string& p) {
                      // In EUC-JP the byte 0xA4 begins a two-byte character, and the file ends
                      // before the second byte.
                      WriteBytes(p, "<!DOCTYPE NETSCAPE-Bookmark-file-1><meta charset=EUC-JP>\xA4");
                    },
                    "文字コード「EUC-JP」の文字として正しくないバイトがあります。"}),
    [](const auto& info) { return info.param.label; });

TEST(ReadLinksFileTest, UnreadableFile) {
  // Permission bits do not stop root, so the read would succeed and the expected message would not
  // come.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempFolder folder;
  WriteBytes(folder / "secret.html", "x");
  std::filesystem::permissions(folder / "secret.html", std::filesystem::perms::none);
  EXPECT_EQ(ReadLinksFile(folder / "secret.html").message,
            "「" + (folder / "secret.html") + "」を読み込めません。読み取りが許可されていません。");
}

// A named pipe or a device is refused by its type before it is opened:
// opening one may do something of itself.
TEST(ReadLinksFileTest, APipeIsNeverOpened) {
  TempFolder folder;
  const std::string pipe = folder / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Non-blocking, so that the read below returns -1 at once when no event is queued. With a
  // blocking descriptor the passing case would wait forever.
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  // The watch needs an existing path, so it follows mkfifo, and it must be in place before
  // ReadLinksFile runs to see an open.
  ASSERT_GE(::inotify_add_watch(watch, pipe.c_str(), IN_OPEN), 0);
  EXPECT_EQ(ReadLinksFile(pipe).kind, LinksFile::Kind::Refused);
  char event[4096];
  EXPECT_LT(::read(watch, event, sizeof event), 0) << "the pipe was opened";
  ::close(watch);
}

// The folder is where the system found the page: "link/../page.html" is
// beside the folder the link points to, not in the folder holding the link.
TEST(ReadLinksFileTest, TheFolderIsThePhysicalOne) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "real/inner");
  std::filesystem::create_directory_symlink(folder / "real/inner", folder / "link");
  // The page exists only in "real". Dropping "link/.." from the text of the path would lead to
  // page.html in the temporary folder, where there is none; following the link goes to real/inner
  // and then up to real.
  std::filesystem::copy_file(kPageFixtures + "/three_links.html", folder / "real/page.html");
  const LinksFile file = ReadLinksFile(folder / "link/../page.html");
  EXPECT_EQ(file.kind, LinksFile::Kind::Page);
  EXPECT_EQ(file.folder, folder / "real");
  EXPECT_EQ(file.pageName, "page");
}

// A bookmark's title and address join the list as page text: what the
// browser showed as text stays text, and nothing leaves its attribute.
TEST(ReadLinksFileTest, BookmarksBecomePageText) {
  TempFolder folder;
  WriteBytes(
      folder / "b.html",
      "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n"
      "<DT><A HREF=\"x&quot; onmouseover=&quot;alert(1)\">&lt;img src=x onerror=alert(1)&gt; &amp;amp;</A>\n"
      "<DT><A HREF=\"http://a/?q=<b>\">R&amp;D</A>\n");
  const LinksFile file = ReadLinksFile(folder / "b.html");
  // The title looks unchanged because it is decoded and then escaped again: "&amp;amp;" is read as
  // "&amp;" and written back as "&amp;amp;". In the addresses the decoded quote becomes %22, and
  // the angle brackets become %3C and %3E.
  EXPECT_EQ(file.links, (std::vector<LinkEntry>{
                            {"&lt;img src=x onerror=alert(1)&gt; &amp;amp;", "x%22 onmouseover=%22alert(1)"},
                            {"R&amp;D", "http://a/?q=%3Cb%3E"}}));
}

// Reading creates, changes and leaves behind nothing.
TEST(ReadLinksFileTest, ReadingNeverWrites) {
  TempFolder folder;
  std::filesystem::copy_file(kPageFixtures + "/japanese_markup.html", folder / "page.html");
  std::filesystem::copy_file(kImportFixtures + "/firefox_bookmarks.html", folder / "bookmarks.html");
  std::filesystem::copy_file(kImportFixtures + "/other.html", folder / "other.html");
  // Taken after the copies, so any name that differs at the end was added or removed by reading.
  const auto names = NamesIn(folder.Path());
  for (const std::string name : {"page.html", "bookmarks.html", "other.html"}) {
    // Time and bytes are both noted before the read. A rewrite with identical bytes would still
    // show in the time.
    const auto time = std::filesystem::last_write_time(folder / name);
    const std::string bytes = ReadBytes(folder / name);
    ReadLinksFile(folder / name);
    EXPECT_EQ(std::filesystem::last_write_time(folder / name), time) << name;
    EXPECT_EQ(ReadBytes(folder / name), bytes) << name;
  }
  EXPECT_EQ(NamesIn(folder.Path()), names);
}

}  // namespace
}  // namespace voskel::test
