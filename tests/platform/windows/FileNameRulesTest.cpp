/*
 * Runs one yes-or-no check of a file name over a table of names that Windows accepts or refuses,
 * printing the name when the answer is wrong.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/windows/FileNameRules.h"

namespace voskel::test {
namespace {

struct NameCase {
  std::string name;
  bool taken;
};

class FileNameRulesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameRulesTest, TakesWhatWindowsTakes) {
  EXPECT_EQ(IsWindowsFileName(GetParam().name), GetParam().taken) << GetParam().name;
}

// Device names are refused in any case and with an extension, even with a space before the dot as
// in "nul .html". A name that only begins like one passes: "console.html" is not "con", and
// "COM10.html" has two digits where the device has one. The superscript digit in "COM¹" counts as
// a digit. A dot or space at the end is refused.
INSTANTIATE_TEST_SUITE_P(Names, FileNameRulesTest,
                         ::testing::Values(NameCase{"desk.html", true}, NameCase{"デスク トップ.html", true},
                                           NameCase{".html", true}, NameCase{"console.html", true},
                                           NameCase{"COM10.html", true}, NameCase{"a:b.html", false},
                                           NameCase{"a*b.html", false}, NameCase{"a\tb.html", false},
                                           NameCase{"a|b.html", false}, NameCase{"a\"b.html", false},
                                           NameCase{"con", false}, NameCase{"CON.html", false},
                                           NameCase{"nul .html", false}, NameCase{"Com1.html", false},
                                           NameCase{"lpt9", false}, NameCase{"COM\u00B9.html", false},
                                           NameCase{"conin$.html", false}, NameCase{"desk.", false},
                                           NameCase{"desk ", false}, NameCase{"", false}));

}  // namespace
}  // namespace voskel::test
