#pragma once

#include <optional>
#include <string>
#include <vector>

namespace voskel {

// What the command line asks for.
struct CommandLine {
  enum class Action { Run, Help, Version, UnknownOption };
  Action action = Action::Run;
  std::vector<std::string> files;  // to bring links in from, in order
  std::string unknownOption;
};

// Reads the arguments after the program's name: "--help" and "--version"
// win over everything else; any other argument that starts with '-' (but
// "-" alone) is unknown; the rest, and everything after "--", are files.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The arguments of main after the program's name.
std::vector<std::string> ArgumentsOf(int argc, char** argv);

// True when the locale of messages (LC_ALL, else LC_MESSAGES, else LANG)
// is Japanese.
bool JapaneseLocale();

// The usage, in Japanese under a Japanese locale, in English otherwise.
std::string UsageText();
std::string UsageText(bool japanese);
std::string VersionText();  // "voskel 1.0.0\n"

// Answers --help and --version, which need no window, on standard output.
// Returns the exit status when the program is to end there.
std::optional<int> AnswerWithoutWindow(int argc, char** argv);

// What an unknown option is answered with: its name, then the usage.
std::string UnknownOptionText(const CommandLine& commandLine, bool japanese);

// After the toolkit has taken out its own options: the exit status when an
// option is unknown, with the usage on standard error.
std::optional<int> RefuseUnknownOption(const CommandLine& commandLine);

}  // namespace voskel
