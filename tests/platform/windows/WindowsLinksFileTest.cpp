/*
 * Runs ReadLinksFile as the Windows build has it on two fixtures: a page, which must come back as
 * links and a name, and a bookmarks file, which must be refused with a message.
 */
#include <gtest/gtest.h>

#include <string>

#include "import/ReadLinksFile.h"

namespace voskel::test {
namespace {

TEST(WindowsLinksFileTest, ReadsVoskelsOwnPage) {
  const LinksFile file = ReadLinksFile(VOSKEL_PAGE_FIXTURES "/three_links.html");
  ASSERT_EQ(file.kind, LinksFile::Kind::Page) << file.message;
  // Stops the test on a wrong count, since links[1] below could otherwise lie past the end.
  ASSERT_EQ(file.links.size(), 3u);
  EXPECT_EQ(file.links[1].displayText, "メモ～帳 ｶﾀｶﾅ");
  EXPECT_EQ(file.links[1].linkPath, "file:///home/user/メモ/index.html");
  EXPECT_EQ(file.pageName, "three_links");
}

// This build has no HTML parser: a bookmarks file is named, not read.
TEST(WindowsLinksFileTest, SaysItCannotReadBookmarks) {
  const std::string path = VOSKEL_IMPORT_FIXTURES "/firefox_bookmarks.html";
  const LinksFile file = ReadLinksFile(path);
  EXPECT_EQ(file.kind, LinksFile::Kind::Refused);
  EXPECT_EQ(file.message, "「" + path +
                              "」を読み込めません。ブラウザーのブックマークですが、この版の voskel "
                              "はブックマークを読み込めません。");
}

}  // namespace
}  // namespace voskel::test
