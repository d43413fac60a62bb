#pragma once

#include <string>

namespace voskel::win32 {

// Writes text (UTF-8) for whoever started the program, which as a Windows
// program has no console of its own: to the standard output (or error) it
// was given, a pipe, a file or a console; else to the console of the
// command prompt it was started from; else, started from the desktop, in a
// message box.
void ShowText(const std::string& text, bool error);

// True when the user's interface language is Japanese.
bool JapaneseUserInterface();

}  // namespace voskel::win32
