#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "page/ReadPage.h"
#include "tests/page/PageFixtures.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempFolder.h"

namespace voskel::test {
namespace {

std::vector<LinkEntry> EntriesOf(const LinkList& links) {
  std::vector<LinkEntry> entries;
  for (std::int16_t i = 0; i < links.Count(); ++i) entries.push_back(links.EntryAt(i));
  return entries;
}

// The page the writer makes of entries, as bytes on disk.
std::string WrittenPage(const std::vector<LinkEntry>& entries) {
  TempFolder folder;
  LinkList links;
  for (const LinkEntry& entry : entries) links.Append(entry.displayText, entry.linkPath);
  RecordingMessageBox messages;
  EXPECT_TRUE(WritePageFile(links, folder.Str(), "p", messages));
  return ReadBytes(folder / "p.html");
}

std::string JapaneseMarkupPage() { return ReadBytes(VOSKEL_PAGE_FIXTURES "/japanese_markup.html"); }

// The links of fixtures/japanese_markup.html as they were typed.
const std::vector<LinkEntry> kJapaneseMarkupTyped = {
    {"<b>太字</b> &amp; \"引用\" 'x'", "index.html?a=1&b=2"},
    {"  前後に空白  ", "file:///home/user/デスクトップ/メモ.txt"},
    {"", "http://example.jp/"},
    {"絵文字😀と&#65;", "face/😀.html"},
    {"～ ｶﾀｶﾅ ①髙 ¥100", "</A><BR>"},
    {"終わりに見える</A><BR><BR>", " HREF=\"x\">"},
};

TEST(ReadPageTest, FixturesComeBackAsWritten) {
  LinkList three;
  FillThreeLinks(three);
  const PageLinks threeRead = ReadPage(ThreeLinksPage());
  EXPECT_EQ(threeRead.result, PageLinks::Result::Page);
  EXPECT_EQ(threeRead.links, EntriesOf(three));

  // The fixture is what the writer makes of these links today.
  ASSERT_EQ(WrittenPage(kJapaneseMarkupTyped), JapaneseMarkupPage());
  std::vector<LinkEntry> expected = kJapaneseMarkupTyped;
  expected[4].displayText = "～ ｶﾀｶﾅ ①髙 \\100";  // the yen sign is written as 0x5C, a backslash
  const PageLinks read = ReadPage(JapaneseMarkupPage());
  EXPECT_EQ(read.result, PageLinks::Result::Page);
  EXPECT_EQ(read.links, expected);
}

// A piece of a random text and what reading the page gives back for it.
struct Piece {
  std::string typed;
  std::string read;
};

const std::vector<Piece> kPieces = {
    {"a", "a"},
    {"Z9", "Z9"},
    {" ", " "},
    {"  ", "  "},
    {"<", "<"},
    {">", ">"},
    {"\"", "\""},
    {"'", "'"},
    {"&", "&"},
    {"#", "#"},
    {";", ";"},
    {"&amp;", "&amp;"},
    {"</A>", "</A>"},
    {"<BR>", "<BR>"},
    {"</A><BR><BR>", "</A><BR><BR>"},
    {" HREF=\"", " HREF=\""},
    {"\">", "\">"},
    {"<HR>", "<HR>"},
    {"\t", "\t"},
    {"日本語", "日本語"},
    {"ゴシック", "ゴシック"},
    {"ｶﾀｶﾅ", "ｶﾀｶﾅ"},
    {"①髙", "①髙"},
    {"～", "～"},
    {"😀", "😀"},
    {"é𠮷", "é𠮷"},
    {"\\", "\\"},
    {"~", "~"},
    // Line breaks inside a text are written as references and come back.
    {"\r", "\r"},
    {"\n", "\n"},
    {"\r\n", "\r\n"},
    // Characters code page 932 holds only by best fit come back as their partners.
    {"¥", "\\"},
    {"‾", "~"},
    {"—", "―"},
    {"‖", "∥"},
    {"−", "－"},
    {"〜", "～"},
    {"¢", "￠"},
    {"£", "￡"},
    {"¬", "￢"},
    // A text that looks like a reference comes back resolved only when the
    // writer writes that reference itself.
    {"&#65;", "&#65;"},
    {"&#x3042;", "&#x3042;"},
    {"&#60;script&#62;", "&#60;script&#62;"},
    {"&#128512;", "😀"},
    {"&#13;", "\r"},
};

// Adds piece, unless it would make a reference across the seam.
void Join(std::string& typed, std::string& read, const Piece& piece) {
  if (typed.ends_with("&") && piece.typed.starts_with("#")) return;
  typed += piece.typed;
  read += piece.read;
}

TEST(ReadPageTest, RoundTripOfRandomListsOfEveryLength) {
  std::mt19937 random(20261213);
  const auto randomText = [&](std::string& read) {
    std::string typed;
    const int pieces = std::uniform_int_distribution<int>(0, 12)(random);
    for (int i = 0; i < pieces; ++i) {
      Join(typed, read, kPieces[std::uniform_int_distribution<std::size_t>(0, kPieces.size() - 1)(random)]);
    }
    return typed;
  };
  for (int round = 0; round < 3; ++round) {
    for (int n = 0; n <= 35; ++n) {
      std::vector<LinkEntry> typed;
      std::vector<LinkEntry> expected;
      for (int k = 0; k < n; ++k) {
        LinkEntry read;
        LinkEntry entry;
        entry.displayText = randomText(read.displayText);
        entry.linkPath = randomText(read.linkPath);
        typed.push_back(entry);
        expected.push_back(read);
      }
      const PageLinks page = ReadPage(WrittenPage(typed));
      ASSERT_EQ(page.result, PageLinks::Result::Page) << n << " links, round " << round;
      ASSERT_EQ(page.links, expected) << n << " links, round " << round;
    }
  }
}

// Reading a page and writing its links again gives the same bytes, whatever
// the texts look like: the reader resolves no reference the writer would
// not write again.
TEST(ReadPageTest, WrittenAgainGivesTheSameBytes) {
  std::vector<std::string> pages{JapaneseMarkupPage()};
  for (std::size_t first = 0; first < kPieces.size(); first += 35) {
    std::vector<LinkEntry> typed;
    for (std::size_t k = first; k < std::min(first + 35, kPieces.size()); ++k) {
      typed.push_back({kPieces[k].typed, kPieces[k].typed + "x"});
    }
    pages.push_back(WrittenPage(typed));
  }
  for (const std::string& page : pages) {
    const PageLinks read = ReadPage(page);
    ASSERT_EQ(read.result, PageLinks::Result::Page);
    EXPECT_EQ(WrittenPage(read.links), page);
  }
}

// A page changed in one way, and what the reader makes of it.
struct DamageCase {
  std::string label;
  std::string (*damage)(std::string page);
  PageLinks::Result result;
};

class ReadPageDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(ReadPageDamageTest, RefusesAnythingButTheWritersLines) {
  const PageLinks page = ReadPage(GetParam().damage(JapaneseMarkupPage()));
  EXPECT_EQ(page.result, GetParam().result);
  EXPECT_TRUE(page.links.empty());
}

std::string Replaced(std::string page, const std::string& from, const std::string& to) {
  const std::size_t at = page.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return page.replace(at, from.size(), to);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ReadPageDamageTest,
    ::testing::Values(
        DamageCase{"Truncated",
                   [](std::string) { return ReadBytes(VOSKEL_PAGE_FIXTURES "/truncated_page.html"); },
                   PageLinks::Result::BrokenPage},
        DamageCase{"LastLineEndMissing", [](std::string p) { return p.substr(0, p.size() - 2); },
                   PageLinks::Result::BrokenPage},
        DamageCase{"LfLineEnds",
                   [](std::string p) {
                     std::string lf;
                     for (const char c : p) {
                       if (c != '\r') lf += c;
                     }
                     return lf;
                   },
                   PageLinks::Result::NotAPage},
        DamageCase{"LineAdded", [](std::string p) { return p + "\r\n"; }, PageLinks::Result::BrokenPage},
        DamageCase{"LinkGroupRemoved",
                   [](std::string p) {
                     const std::size_t group = p.find("<A class=txtSILVER");
                     return p.erase(group, p.find("<A class=txtSILVER", group + 1) - group);
                   },
                   PageLinks::Result::BrokenPage},
        DamageCase{"BreakRunChanged",
                   [](std::string p) { return Replaced(p, "<BR><BR>\r\n<P", "<BR>\r\n<P"); },
                   PageLinks::Result::BrokenPage},
        DamageCase{
            "SeparatorOfTheLastLinkChanged",
            [](std::string p) { return Replaced(p, "</A><BR><BR></A><BR>", "</A><BR><BR></A><BR><BR>"); },
            PageLinks::Result::BrokenPage},
        DamageCase{"FixedLineChanged",
                   [](std::string p) { return Replaced(p, "vbInformation", "vbCritical"); },
                   PageLinks::Result::BrokenPage},
        // The writer never writes a NUL: a page holding one was changed.
        DamageCase{"NulInAText",
                   [](std::string p) { return Replaced(p, "index.html", std::string("index\0.html", 11)); },
                   PageLinks::Result::BrokenPage},
        DamageCase{"InvalidCodePage932Byte",
                   [](std::string p) { return Replaced(p, "index.html", "index\xA0.html"); },
                   PageLinks::Result::BrokenPage},
        DamageCase{"OtherHtml",
                   [](std::string) { return std::string("<html><body><a href=x>x</a></body></html>"); },
                   PageLinks::Result::NotAPage},
        DamageCase{"Empty", [](std::string) { return std::string(); }, PageLinks::Result::NotAPage}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace voskel::test
