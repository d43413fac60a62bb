/*
 * Checks that WithoutToolkitOptions takes Qt's own options and their values out of an argument
 * list and returns the rest in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/ToolkitOptions.h"

namespace voskel::test {
namespace {

struct OptionsCase {
  std::string label;
  // The arguments start after the program's name, which no case includes.
  std::vector<std::string> arguments;
  std::vector<std::string> kept;
};

class ToolkitOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(ToolkitOptionsTest, LeavesTheProgramsOwnArguments) {
  EXPECT_EQ(qt::WithoutToolkitOptions(GetParam().arguments), GetParam().kept);
}

// In TwoDashes, "--platform" goes together with its value "xcb", "--reverse" goes alone because it
// takes none, and the unknown "--bogus" stays. The labels become test names, so they hold letters
// only.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ToolkitOptionsTest,
    ::testing::Values(OptionsCase{"ValueTakesTheNextArgument", {"-style", "Fusion", "a.html"}, {"a.html"}},
                      OptionsCase{"TwoDashes", {"--platform", "xcb", "--reverse", "--bogus"}, {"--bogus"}},
                      OptionsCase{
                          "ValueAfterEquals", {"-style=Fusion", "-qmljsdebugger=port:1", "-x"}, {"-x"}},
                      OptionsCase{"OwnOptionsAndFilesStay",
                                  {"--help", "-", "b.html", "--bogus"},
                                  {"--help", "-", "b.html", "--bogus"}},
                      // A missing value is Qt's to report; the name stays for the check.
                      OptionsCase{"ValueMissing", {"-style"}, {"-style"}},
                      OptionsCase{"AfterDoubleDashAllStay", {"--", "-style", "x"}, {"--", "-style", "x"}}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace voskel::test
