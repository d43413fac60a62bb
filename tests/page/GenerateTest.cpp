/*
 * Calls Generate with a numbered list of links, a folder and a file name, then checks the single
 * message shown and the names left in the folder. The page goes through a real PageFile into a
 * temporary folder, while the message box is a recorder, so both the report to the user and the
 * effect on disk can be compared. Rows cover pages that are written, lists that are refused and
 * files that cannot be written.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "page/Generate.h"
#include "tests/page/PageFixtures.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempFolder.h"

namespace voskel::test {
namespace {

struct GenerateCase {
  std::string label;
  int links;
  bool folderExists;
  std::string fileName;
  std::string text;  // for a failure: the beginning, "N:"
  MessageStyle style;
  // Also picks how text is compared: a value, even an empty one, means the whole message must
  // match, while nullopt means text is only its beginning.
  std::optional<std::string> title;
  std::set<std::string> filesAfter;
};

class GenerateTest : public ::testing::TestWithParam<GenerateCase> {};

TEST_P(GenerateTest, ShowsOneMessage) {
  const GenerateCase& c = GetParam();
  TempFolder folder;
  // The missing folder lies inside the temporary one and is not created here, so if Generate
  // created it, its name would turn up in the filesAfter check.
  const std::string outputFolder = c.folderExists ? folder.Str() : folder / "missing";
  LinkList links;
  FillNumberedLinks(links, c.links);
  RecordingMessageBox messages;

  PageFile page;
  Generate(links, outputFolder, c.fileName, messages, page);

  ASSERT_EQ(messages.shown.size(), 1u);
  const auto& shown = messages.shown.front();
  if (c.title) {
    EXPECT_EQ(shown.text, c.text);
  } else {
    // rfind with position 0 can match only at the start, which makes this a prefix test. The words
    // after the number are left open, but the next check requires that there are some.
    EXPECT_EQ(shown.text.rfind(c.text, 0), 0u) << shown.text;
    EXPECT_GT(shown.text.size(), c.text.size()) << "no description";
  }
  EXPECT_EQ(shown.style, c.style);
  EXPECT_EQ(shown.title, c.title);
  EXPECT_EQ(NamesIn(folder.Path()), c.filesAfter);
}

// Being a std::string, this gives the optional title an empty value. Writing {} in its place would
// give nullopt and switch the row to the prefix comparison.
const std::string kEmpty;

INSTANTIATE_TEST_SUITE_P(
    Outcomes, GenerateTest,
    ::testing::Values(
        GenerateCase{
            "EmptyList", 0, true, "desk", "リンク先が追加されていません", MessageStyle::OkOnly, kEmpty, {}},
        GenerateCase{"OneLink",
                     1,
                     true,
                     "desk",
                     "desk.htmlを生成しました",
                     MessageStyle::Information,
                     kEmpty,
                     {"desk.html"}},
        GenerateCase{
            "TooManyLinks", 36, true, "desk", "リンクが多すぎます", MessageStyle::OkOnly, kEmpty, {}},
        GenerateCase{"MissingFolder", 1, false, "desk", "76:", MessageStyle::OkOnly, std::nullopt, {}},
        GenerateCase{"NameEndingInHtml",
                     2,
                     true,
                     "desk.html",
                     "desk.html.htmlを生成しました",
                     MessageStyle::Information,
                     kEmpty,
                     {"desk.html.html"}},
        GenerateCase{
            "EmptyName", 2, true, "", ".htmlを生成しました", MessageStyle::Information, kEmpty, {".html"}},
        // A name is one file in the folder shown, never a path.
        GenerateCase{
            "NameWithASeparator", 1, true, "missing/desk", "52:", MessageStyle::OkOnly, std::nullopt, {}},
        GenerateCase{
            "NameLeavingTheFolder", 1, true, "../desk", "52:", MessageStyle::OkOnly, std::nullopt, {}}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace voskel::test
