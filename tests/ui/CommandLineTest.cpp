#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/CommandLine.h"

namespace voskel::test {
namespace {

using Action = CommandLine::Action;

struct ArgumentsCase {
  std::string label;
  std::vector<std::string> arguments;
  Action action;
  std::vector<std::string> files;
};

class CommandLineTest : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(CommandLineTest, Parses) {
  const CommandLine line = ParseCommandLine(GetParam().arguments);
  EXPECT_EQ(line.action, GetParam().action);
  EXPECT_EQ(line.files, GetParam().files);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        ArgumentsCase{"None", {}, Action::Run, {}},
        ArgumentsCase{"Files", {"a.html", "ブックマーク.html"}, Action::Run, {"a.html", "ブックマーク.html"}},
        ArgumentsCase{"Help", {"a.html", "--help"}, Action::Help, {}},
        ArgumentsCase{"ShortHelp", {"-h"}, Action::Help, {}},
        ArgumentsCase{"Version", {"--version", "--bogus"}, Action::Version, {}},
        ArgumentsCase{"Unknown", {"a.html", "--bogus"}, Action::UnknownOption, {"a.html"}},
        ArgumentsCase{"DashAloneIsAFile", {"-"}, Action::Run, {"-"}},
        ArgumentsCase{"AfterDoubleDashAllAreFiles", {"--", "--help", "-x"}, Action::Run, {"--help", "-x"}}),
    [](const auto& info) { return info.param.label; });

TEST(CommandLineTest, VersionIsTheProjectsVersion) {
  EXPECT_EQ(VersionText(), std::string("voskel ") + VOSKEL_TEST_VERSION + "\n");
}

}  // namespace
}  // namespace voskel::test
