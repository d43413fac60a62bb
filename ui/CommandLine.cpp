#include "ui/CommandLine.h"

#include <cstdio>

namespace voskel {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool options = true;
  for (const std::string& argument : arguments) {
    if (options && argument == "--") {
      options = false;
    } else if (options && (argument == "--help" || argument == "-h")) {
      return {CommandLine::Action::Help, {}, {}};
    } else if (options && argument == "--version") {
      return {CommandLine::Action::Version, {}, {}};
    } else if (options && argument.size() > 1 && argument.front() == '-') {
      if (line.unknownOption.empty()) line.unknownOption = argument;
    } else {
      line.files.push_back(argument);
    }
  }
  if (!line.unknownOption.empty()) line.action = CommandLine::Action::UnknownOption;
  return line;
}

std::vector<std::string> ArgumentsOf(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

std::string UsageText() {
  return "Usage: voskel [FILE...]\n"
         "Opens the window that makes a desktop page of links. Each FILE brings\n"
         "links into the list, appended in order:\n"
         "  a page voskel wrote   its links, exactly as written; the output folder\n"
         "                        and file name are set to the page, so that\n"
         "                        Generate writes it again\n"
         "  a bookmarks file      every bookmark of a browser's HTML export\n"
         "                        (Firefox, Chromium), folders flattened; the\n"
         "                        output folder and file name stay as they are\n"
         "Any other file is reported in a message and left out.\n"
         "\n"
         "Options:\n"
         "  -h, --help   show this help and exit\n"
         "  --version    show the version and exit\n"
         "Qt's own options, such as -platform and -style, work as usual.\n";
}

std::string VersionText() { return std::string("voskel ") + VOSKEL_VERSION + "\n"; }

std::optional<int> AnswerWithoutWindow(int argc, char** argv) {
  const CommandLine line = ParseCommandLine(ArgumentsOf(argc, argv));
  if (line.action == CommandLine::Action::Help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (line.action == CommandLine::Action::Version) {
    std::fputs(VersionText().c_str(), stdout);
    return 0;
  }
  return std::nullopt;
}

std::optional<int> RefuseUnknownOption(const CommandLine& commandLine) {
  if (commandLine.action != CommandLine::Action::UnknownOption) return std::nullopt;
  std::fprintf(stderr, "voskel: unknown option: %s\n%s", commandLine.unknownOption.c_str(),
               UsageText().c_str());
  return 2;
}

}  // namespace voskel
