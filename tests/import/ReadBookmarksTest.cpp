/*
 * Feeds ReadBookmarks whole files as byte strings and checks the three things it returns: the
 * result kind, the complete flag and the links in document order. One parameterized suite reads
 * stored browser exports and compares each link; a second builds malformed or oversized input from
 * small string helpers and compares only the number of links. The tests share no mutable state, so
 * they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/ReadBookmarks.h"
#include "tests/support/TempFolder.h"

namespace voskel::test {
namespace {

// The macro has to expand to a string literal, because the slash is joined to it by literal
// concatenation at compile time.
std::string Fixture(const std::string& name) {
  return ReadBytes(std::string(VOSKEL_IMPORT_FIXTURES "/") + name);
}

// Each link is written as display text, then address, in the order the file has them.
struct ExportCase {
  std::string file;
  std::vector<LinkEntry> links;
};

class ReadBookmarksExportTest : public ::testing::TestWithParam<ExportCase> {};

// The vectors are compared whole, so a missing, extra or reordered link fails as surely as a wrong
// title.
TEST_P(ReadBookmarksExportTest, EveryLinkInDocumentOrder) {
  const BookmarkLinks read = ReadBookmarks(Fixture(GetParam().file));
  EXPECT_EQ(read.result, BookmarkLinks::Result::Bookmarks);
  EXPECT_TRUE(read.complete);
  EXPECT_EQ(read.links, GetParam().links);
}

// The last argument names each test after its file, cut at the first dot, because a test name may
// hold only letters, digits and underscores: "firefox_bookmarks.html" becomes "firefox_bookmarks".
INSTANTIATE_TEST_SUITE_P(
    Browsers, ReadBookmarksExportTest,
    ::testing::Values(
        ExportCase{"firefox_bookmarks.html",
                   {{"Firefox & 日本語", "https://www.mozilla.org/ja/firefox/"},
                    {"\"速報\" ★ ★", "https://news.example.jp/?a=1&b=2"},
                    {"https://deep.example.com/", "https://deep.example.com/"},  // no title: the address
                    {"最近", "place:sort=8&maxResults=10"},
                    {"  spaced  title  ", "https://after.example.org/"},
                    {"メモ", "file:///home/user/%E3%83%A1%E3%83%A2.html"}}},
        ExportCase{"chromium_bookmarks.html",
                   {{"The Chromium Projects", "https://www.chromium.org/"},
                    {"検索 <b>太字</b> '引用'", "https://example.com/search?q=%E6%97%A5&lang=ja"},
                    {"ブックマークレット", "javascript:alert(\"x\")"},
                    {"その他", "https://example.org/other"}}},  // an empty HREF is no link
        ExportCase{"shift_jis_bookmarks.html", {{"ホームページ ～ ｶﾀｶﾅ", "http://www.example.co.jp/"}}}),
    [](const auto& info) { return info.param.file.substr(0, info.param.file.find('.')); });

// Reserves the full size first, since the largest case repeats 23 bytes a million times. Zero
// times gives an empty string.
std::string Repeat(const std::string& text, std::size_t times) {
  std::string result;
  result.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) result += text;
  return result;
}

// The list opened here is never closed, so whatever a case appends lands inside it, and kHead by
// itself holds no link.
const std::string kHead = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<TITLE>Bookmarks</TITLE>\n<DL><p>\n";
const std::string kLink = "<DT><A HREF=\"https://example.com/\">x</A>\n";

// A tag with count attributes of distinct names.
std::string ManyAttributes(const std::string& opening, std::size_t count) {
  // The opening must come without its closing '>', which is added at the end: "<b" with a count of
  // 2 gives "<b a0=1 a1=1>". Attributes already in the opening come on top of the count.
  std::string tag = opening;
  for (std::size_t i = 0; i < count; ++i) tag += " a" + std::to_string(i) + "=1";
  return tag + ">";
}

// A head whose charset, UTF-7, writes markup without a '<' in the bytes.
const std::string kUtf7Head = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<META CHARSET=UTF-7>\n<DL><p>\n";

// In the cases below, complete is false only beside the result Bookmarks, where it marks a list
// that was cut short. A refused file has no links and keeps complete true.
struct HostileCase {
  std::string label;
  std::string bytes;
  BookmarkLinks::Result result;
  std::size_t links;
  bool complete;
};

class ReadBookmarksHostileTest : public ::testing::TestWithParam<HostileCase> {};

// Each gets a refusal or a bounded import, and never runs the parser into
// its quadratic cases.
TEST_P(ReadBookmarksHostileTest, RefusedOrBounded) {
  // The three checks are independent expectations, so one run reports every field that differs.
  const BookmarkLinks read = ReadBookmarks(GetParam().bytes);
  EXPECT_EQ(read.result, GetParam().result);
  EXPECT_EQ(read.links.size(), GetParam().links);
  EXPECT_EQ(read.complete, GetParam().complete);
}

// The numbers show where reading stops. Of 100000 links 32768 are kept, and the same limit holds
// for the 40000 links written in UTF-7. In AttributesOfOneTag the link before the large tag is
// kept and the tag itself adds none, which gives 1; in AttributesMergedIntoTheBody the only link
// comes after the repeated tags and is not reached, which gives 0. The UTF-16 text passes its
// length of 12 explicitly, because a string built from the bare literal would end at the first
// zero byte.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadBookmarksHostileTest,
    ::testing::Values(
        HostileCase{"Empty", "", BookmarkLinks::Result::NotBookmarks, 0, true},
        HostileCase{"TruncatedInATag", kHead + kLink + "<DT><A HREF=\"https://exa",
                    BookmarkLinks::Result::Bookmarks, 1, true},
        HostileCase{"TruncatedInAComment", kHead + kLink + "<!-- <DT><A HREF=\"x\">y</A>",
                    BookmarkLinks::Result::Bookmarks, 1, true},
        HostileCase{"MillionFolders", kHead + Repeat("<DT><H3>f</H3>\n<DL><p>\n", 1000000),
                    BookmarkLinks::Result::TooDeep, 0, true},
        HostileCase{"DeepFormatting", kHead + Repeat("<b>", 100000), BookmarkLinks::Result::TooDeep, 0, true},
        // Each <p> would reopen every <b> the paragraph before closed.
        HostileCase{"ReopenedFormatting",
                    kHead + "<p>" + Repeat("<b id=1>", 200) + "</p>" + Repeat("<p>x</p>", 100000),
                    BookmarkLinks::Result::Bookmarks, 0, false},
        HostileCase{"MoreLinksThanAListHolds", kHead + Repeat(kLink, 100000),
                    BookmarkLinks::Result::Bookmarks, 32768, false},
        HostileCase{"InvalidUtf8", kHead + "<DT><A HREF=\"a\">\xff\xfe</A>", BookmarkLinks::Result::Bookmarks,
                    1, true},
        HostileCase{"InvalidShiftJis",
                    "<!DOCTYPE NETSCAPE-Bookmark-file-1><meta charset=shift_jis><A HREF=\"a\">\x81\x20</A>",
                    BookmarkLinks::Result::InvalidBytes, 0, true},
        HostileCase{"UnknownCharset",
                    "<!DOCTYPE NETSCAPE-Bookmark-file-1><meta charset=klingon><A HREF=a>b</A>",
                    BookmarkLinks::Result::UnknownCharset, 0, true},
        HostileCase{"ForeignContent", kHead + "<svg><style><DT><A HREF=a>b</A></style></svg>",
                    BookmarkLinks::Result::NotBookmarks, 0, true},
        HostileCase{"DoctypeAfterContent", "x<!DOCTYPE NETSCAPE-Bookmark-file-1><A HREF=a>b</A>",
                    BookmarkLinks::Result::NotBookmarks, 0, true},
        // The parser reads what the charset decodes, which the bytes hide.
        HostileCase{"NestingHiddenByTheCharset", kUtf7Head + Repeat("+ADw-div+AD4-", 40000),
                    BookmarkLinks::Result::TooDeep, 0, true},
        HostileCase{"LinksHiddenByTheCharset", kUtf7Head + Repeat("+ADw-A HREF=x+AD4-y+ADw-/A+AD4-", 40000),
                    BookmarkLinks::Result::Bookmarks, 32768, false},
        HostileCase{"Utf16HidesTheDoctype",
                    "<!DOCTYPE NETSCAPE-Bookmark-file-1><meta charset=utf-16le>" +
                        Repeat(std::string("<\0s\0p\0a\0n\0>\0", 12), 1000),
                    BookmarkLinks::Result::NotBookmarks, 0, true},
        // The parser compares each attribute of a tag with those before it,
        // and copies a formatting element's attributes at each reopening.
        HostileCase{"AttributesOfOneTag", kHead + kLink + ManyAttributes("<DT><A HREF=x", 2000) + "y</A>",
                    BookmarkLinks::Result::Bookmarks, 1, false},
        HostileCase{"AttributesOfReopenedFormatting",
                    kHead + "<p>" + ManyAttributes("<b", 200) + "</p>" + Repeat("<p>x</p>", 2000) + kLink,
                    BookmarkLinks::Result::Bookmarks, 0, false},
        HostileCase{"AttributesMergedIntoTheBody", kHead + Repeat(ManyAttributes("<body", 10), 100) + kLink,
                    BookmarkLinks::Result::Bookmarks, 0, false}),
    [](const auto& info) { return info.param.label; });

TEST(ReadBookmarksTest, InvalidUtf8BecomesTheReplacementCharacter) {
  // A hex escape takes in every hex digit that follows it. The 'y' ends it here, while a letter
  // from a to f would become part of the number.
  const BookmarkLinks read = ReadBookmarks(kHead + "<DT><A HREF=\"a\">x\xffy</A>");
  // Stops the test when the count is wrong, because the next line indexes the first link.
  ASSERT_EQ(read.links.size(), 1u);
  // One bad byte becomes one U+FFFD, and the letters on both sides survive.
  EXPECT_EQ(read.links[0].displayText, "x\uFFFDy");
}

TEST(ReadBookmarksTest, OtherFilesAreNotBookmarks) {
  for (const char* file : {"other.html", "notes.txt"}) {
    // Both files share one test, so the message has to say which one failed.
    EXPECT_EQ(ReadBookmarks(Fixture(file)).result, BookmarkLinks::Result::NotBookmarks) << file;
  }
}

}  // namespace
}  // namespace voskel::test
