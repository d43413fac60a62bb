/*
 * Checks, through tables of cases, how arguments become an action with a list of files, and how
 * environment variables decide whether the usage text is Japanese. Each table row is a struct
 * handed to one parameterised test body, and its label ends the test's name. Locale values outlast
 * a row in the process environment, so each locale row sets or clears all three variables before
 * it calls the code under test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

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

// With "a.html --help" the help action leaves no files, while "a.html --bogus" keeps a.html beside
// UnknownOption. In "--version --bogus" the later unknown option must not replace Version.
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

struct LocaleCase {
  std::string label;
  const char* all;  // LC_ALL, LC_MESSAGES, LANG; nullptr: not set
  const char* messages;
  const char* lang;
  bool japanese;
};

class JapaneseLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(JapaneseLocaleTest, FollowsTheFirstVariableSet) {
  // An empty value is written as an empty variable, which differs from removing it; the
  // EmptyIsNotSet row depends on that difference.
  const auto set = [](const char* name, const char* value) {
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  };
  set("LC_ALL", GetParam().all);
  set("LC_MESSAGES", GetParam().messages);
  set("LANG", GetParam().lang);
  EXPECT_EQ(JapaneseLocale(), GetParam().japanese);
  // The usage text must follow the same decision as JapaneseLocale, so both are compared with one
  // flag.
  EXPECT_EQ(UsageText().starts_with("使い方: voskel [ファイル...]\n"), GetParam().japanese);
}

INSTANTIATE_TEST_SUITE_P(Locales, JapaneseLocaleTest,
                         ::testing::Values(LocaleCase{"Lang", nullptr, nullptr, "ja_JP.UTF-8", true},
                                           LocaleCase{"English", nullptr, nullptr, "en_US.UTF-8", false},
                                           LocaleCase{"None", nullptr, nullptr, nullptr, false},
                                           LocaleCase{"MessagesOverLang", nullptr, "ja_JP.UTF-8", "C", true},
                                           LocaleCase{"AllOverTheRest", "C.UTF-8", "ja_JP.UTF-8",
                                                      "ja_JP.UTF-8", false},
                                           LocaleCase{"EmptyIsNotSet", "", "", "ja_JP.eucJP", true}),
                         [](const auto& info) { return info.param.label; });

TEST(CommandLineTest, VersionIsTheProjectsVersion) {
  // Starting from a std::string makes each + join text rather than add pointers.
  EXPECT_EQ(VersionText(), std::string("voskel ") + VOSKEL_TEST_VERSION + "\n");
}

}  // namespace
}  // namespace voskel::test
