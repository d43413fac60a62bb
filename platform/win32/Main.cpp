// The program on Windows: Windows' own controls as the toolkit.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/win32/ConsoleText.h"
#include "platform/win32/Toolkit.h"
#include "platform/windows/WideText.h"
#include "ui/CommandLine.h"
#include "ui/Program.h"

namespace {

// The arguments after the program's name, split as Windows programs split
// them, in UTF-8.
std::vector<std::string> Arguments() {
  std::vector<std::string> arguments;
  int count = 0;
  if (LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count)) {
    for (int i = 1; i < count; ++i) arguments.push_back(voskel::Narrow(words[i]));
    LocalFree(words);
  }
  return arguments;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
  const std::vector<std::string> arguments = Arguments();
  const voskel::CommandLine line = voskel::ParseCommandLine(arguments);
  const bool japanese = voskel::JapaneseLocale() || voskel::win32::JapaneseUserInterface();
  switch (line.action) {
    case voskel::CommandLine::Action::Help:
      voskel::win32::ShowText(voskel::UsageText(japanese), false);
      return 0;
    case voskel::CommandLine::Action::Version:
      voskel::win32::ShowText(voskel::VersionText(), false);
      return 0;
    case voskel::CommandLine::Action::UnknownOption:
      voskel::win32::ShowText(voskel::UnknownOptionText(line, japanese), true);
      return 2;
    case voskel::CommandLine::Action::Run:
      break;
  }
  voskel::win32::Toolkit toolkit;
  return voskel::RunProgram(toolkit, arguments);
}
