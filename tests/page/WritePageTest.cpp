/*
 * Checks the page WritePage makes of a link list: its lines, break spacing, text bytes, file path
 * and the refusal of lists that are too long. Tests that look at bytes or files go through
 * WritePageFile into a temporary folder, while tests that look at lines or the path pass a
 * RecordingOutput instead. The expected layout is 53 lines plus 7 for each link, and TextLine
 * turns a link's index into the number of its text line, which the line checks index from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "page/WritePage.h"
#include "platform/OutputPath.h"
#include "tests/page/PageFixtures.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RecordingOutput.h"
#include "tests/support/TempFolder.h"

namespace voskel::test {
namespace {

using Shown = RecordingMessageBox::Shown;

// Moves on by 4, the length of "<BR>", after each match, so adjacent breaks are counted
// separately. The search is case-sensitive.
int CountBreaks(const std::string& line) {
  int count = 0;
  for (auto at = line.find("<BR>"); at != std::string::npos; at = line.find("<BR>", at + 4)) ++count;
  return count;
}

std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// Line number (from 1) of entry k's text line.
std::size_t TextLine(int k) { return static_cast<std::size_t>(15 + 7 * k + 6); }

// The folder listing at the end also proves that no helper file is left beside the page.
TEST(WritePageTest, ThreeLinksGiveTheExactPageBytes) {
  TempFolder folder;
  LinkList links;
  FillThreeLinks(links);
  RecordingMessageBox messages;

  EXPECT_TRUE(WritePageFile(links, folder.Str(), "desk", messages));

  EXPECT_EQ(ReadBytes(folder / "desk.html"), ThreeLinksPage());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"desk.html"});
}

// In each row the leading breaks, those between links and the one after the last link add up to
// 35. For 17 links that is 2 + 16 * 2 + 1, and for 19 links 16 + 18 * 1 + 1. Double separators
// would need 37 breaks at 19 links, so from there on the separator is a single break.
struct SpacingCase {
  int links;
  int leadingBreaks;
  std::string separator;  // between links; the last ends in "</A><BR>"
};

class WritePageSpacingTest : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(WritePageSpacingTest, BreaksAheadOfAndBetweenTheLinks) {
  const SpacingCase c = GetParam();
  LinkList links;
  FillNumberedLinks(links, c.links);
  RecordingMessageBox messages;
  RecordingOutput out;

  ASSERT_TRUE(WritePage(links, "/f", "p", messages, out));

  ASSERT_EQ(out.lines.size(), static_cast<std::size_t>(53 + 7 * c.links));
  EXPECT_EQ(out.lines[11], Repeat("<BR>", c.leadingBreaks));
  for (int k = 0; k < c.links; ++k) {
    const std::string end = k + 1 < c.links ? "</A>" + c.separator : "</A><BR>";
    // TextLine counts from 1 and the vector from 0. For link 0 it gives 21, so the text is at
    // index 20 and the HREF, two lines higher, at index 18.
    EXPECT_EQ(out.lines[TextLine(k) - 1], "link " + std::to_string(k) + end) << "link " << k;
    EXPECT_EQ(out.lines[TextLine(k) - 3], " HREF=\"page" + std::to_string(k) + ".html\">");
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, WritePageSpacingTest,
                         ::testing::Values(SpacingCase{1, 34, ""}, SpacingCase{17, 2, "<BR><BR>"},
                                           SpacingCase{18, 0, "<BR><BR>"}, SpacingCase{19, 16, "<BR>"},
                                           SpacingCase{34, 1, "<BR>"}, SpacingCase{35, 0, "<BR>"}),
                         [](const auto& info) { return std::to_string(info.param.links) + "Links"; });

TEST(WritePageTest, LastLinkEndsOnTheSameBreakForEveryAcceptedCount) {
  for (int n = 1; n <= 35; ++n) {
    LinkList links;
    FillNumberedLinks(links, n);
    RecordingMessageBox messages;
    RecordingOutput out;
    ASSERT_TRUE(WritePage(links, "/f", "p", messages, out)) << n;

    ASSERT_EQ(out.lines.size(), static_cast<std::size_t>(53 + 7 * n)) << n;
    int breaks = 0;
    for (std::size_t line = 12; line <= TextLine(n - 1); ++line) breaks += CountBreaks(out.lines[line - 1]);
    EXPECT_EQ(breaks, 35) << n << " links";
    EXPECT_EQ(out.opened, 1);
    EXPECT_EQ(out.closed, 1);
  }
}

class WritePageRefusalTest : public ::testing::TestWithParam<int> {};

// Uses one name that exists and one that does not, because opening the output before checking the
// count could empty the first or create the second. Each call must show its own message.
TEST_P(WritePageRefusalTest, TooManyLinksTouchNoFile) {
  TempFolder folder;
  WriteBytes(folder / "old.html", "earlier page");
  LinkList links;
  FillNumberedLinks(links, GetParam());
  RecordingMessageBox messages;

  EXPECT_FALSE(WritePageFile(links, folder.Str(), "old", messages));
  EXPECT_FALSE(WritePageFile(links, folder.Str(), "new", messages));

  const Shown refusal{"リンクが多すぎます", MessageStyle::OkOnly, std::string()};
  EXPECT_EQ(messages.shown, (std::vector<Shown>{refusal, refusal}));
  EXPECT_EQ(ReadBytes(folder / "old.html"), "earlier page");
  EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"old.html"});
}

// 36 is the first count past the accepted 35.
INSTANTIATE_TEST_SUITE_P(Counts, WritePageRefusalTest, ::testing::Values(36, 100));

// Quotes, angle brackets and ampersands reach the page as they are, even inside the quoted HREF.
// The second link shows that an empty display text still gets its line, holding just the closing
// tag and break.
TEST(WritePageTest, TextsAreWrittenWithoutEscaping) {
  LinkList links;
  links.Append(R"(<b>"A" & 'B'</b>)", R"(x.html?a=1&b="2"<>)");
  links.Append("", "empty.html");
  RecordingMessageBox messages;
  RecordingOutput out;

  ASSERT_TRUE(WritePage(links, "/f", "p", messages, out));

  EXPECT_EQ(out.lines[TextLine(0) - 3], R"( HREF="x.html?a=1&b="2"<>">)");
  EXPECT_EQ(out.lines[TextLine(0) - 1], R"(<b>"A" & 'B'</b></A><BR><BR>)");
  EXPECT_EQ(out.lines[TextLine(1) - 3], R"( HREF="empty.html">)");
  EXPECT_EQ(out.lines[TextLine(1) - 1], "</A><BR>");
}

struct BreakingCase {
  std::string label;
  std::string text;     // as the list holds it, both as display text and as path
  // Bytes in code page 932, not UTF-8, since it is compared with the file as read from disk.
  std::string written;  // on the page
};

class WritePageBreakingTextTest : public ::testing::TestWithParam<BreakingCase> {};

// Whatever the list holds, the page keeps its lines: 53 + 7n of them, each
// ending in CR LF, with no other CR, LF or NUL byte.
TEST_P(WritePageBreakingTextTest, KeepsTheLines) {
  const BreakingCase& c = GetParam();
  TempFolder folder;
  LinkList links;
  links.Append(c.text, c.text);
  RecordingMessageBox messages;

  ASSERT_TRUE(WritePageFile(links, folder.Str(), "p", messages));

  const std::string page = ReadBytes(folder / "p.html");
  std::vector<std::string> lines;
  // Steps over the two bytes of each CR LF. For "a\r\nb\r\n" start goes 0, 3, 6 and the loop ends;
  // a last line without CR LF fails the assertion instead of being taken as a line.
  for (std::size_t start = 0, end; start < page.size(); start = end + 2) {
    end = page.find("\r\n", start);
    ASSERT_NE(end, std::string::npos) << "the last line has no CR LF";
    lines.push_back(page.substr(start, end - start));
    // The explicit length 3 keeps the NUL in the search set; built from the bare literal, the
    // string would end before it.
    EXPECT_EQ(lines.back().find_first_of(std::string("\r\n\0", 3)), std::string::npos) << lines.back();
  }
  ASSERT_EQ(lines.size(), 60u);
  EXPECT_EQ(lines[TextLine(0) - 3], " HREF=\"" + c.written + "\">");
  EXPECT_EQ(lines[TextLine(0) - 1], c.written + "</A><BR>");
}

// Line breaks become decimal references and NUL bytes vanish. The texts holding a NUL need their
// length given, or they would be cut off at the first one.
INSTANTIATE_TEST_SUITE_P(
    Texts, WritePageBreakingTextTest,
    ::testing::Values(BreakingCase{"LineFeed", "a\nb", "a&#10;b"},
                      BreakingCase{"CarriageReturn", "a\rb", "a&#13;b"},
                      BreakingCase{"CrLfAtBothEnds", "\r\nあ\r\n", "&#13;&#10;\x82\xa0&#13;&#10;"},
                      BreakingCase{"Nul", std::string("a\0b\0", 4), "ab"},
                      BreakingCase{"OnlyBreaks", std::string("\n\0\r", 3), "&#10;&#13;"}),
    [](const auto& info) { return info.param.label; });

// The four Japanese characters take two bytes each in the code page. The emoji has no place there
// and is written as a reference to its code point, 128512.
TEST(WritePageTest, TextsAreWrittenInCodePage932) {
  TempFolder folder;
  LinkList links;
  links.Append("日本語～", "face/😀.html");
  RecordingMessageBox messages;

  ASSERT_TRUE(WritePageFile(links, folder.Str(), "p", messages));

  const std::string page = ReadBytes(folder / "p.html");
  EXPECT_NE(page.find("\x93\xfa\x96\x7b\x8c\xea\x81\x60</A><BR>\r\n"), std::string::npos);
  EXPECT_NE(page.find(" HREF=\"face/&#128512;.html\">\r\n"), std::string::npos);
}

struct PathCase {
  std::string folder;
  std::string name;
  std::string path;
};

class WritePagePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(WritePagePathTest, JoinsFolderNameAndExtensionUnchanged) {
  LinkList links;
  links.Append("a", "b");
  RecordingMessageBox messages;
  RecordingOutput out;

  ASSERT_TRUE(WritePage(links, GetParam().folder, GetParam().name, messages, out));
  std::string expected = GetParam().path;  // written with '/', the POSIX separator
  // Replaces only the separator that joins folder and name, at the index equal to the folder's
  // length. For the folder "/" that is index 1, the second slash of "//desk.html", so a folder
  // already ending in a separator still gets another.
  expected[GetParam().folder.size()] = kPathSeparator;
  EXPECT_EQ(out.path, expected);
}

INSTANTIATE_TEST_SUITE_P(Names, WritePagePathTest,
                         ::testing::Values(PathCase{"/", "desk", "//desk.html"},
                                           PathCase{"/home/u/web", "desk.html", "/home/u/web/desk.html.html"},
                                           PathCase{"/home/u/web", "", "/home/u/web/.html"},
                                           PathCase{"/home/u/web", " デスク ", "/home/u/web/ デスク .html"}));

}  // namespace
}  // namespace voskel::test
