/*
 * Shows a text in the first place that will take it: the standard handle, the parent's console,
 * then a message box. Also tells whether the user's interface language is Japanese.
 */
#include "platform/win32/ConsoleText.h"

#include <windows.h>

#include "platform/windows/WideText.h"

namespace voskel::win32 {

namespace {

bool Usable(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

void Write(HANDLE handle, const std::string& text) {
  DWORD mode = 0;
  DWORD written = 0;
  // Succeeds only for a console handle, which tells a console from a pipe or file; those get the
  // UTF-8 bytes unchanged.
  if (GetConsoleMode(handle, &mode)) {
    // A console shows UTF-16 whatever its code page.
    const std::wstring wide = Widen(text);
    WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
  } else {
    WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  }
}

}  // namespace

void ShowText(const std::string& text, bool error) {
  HANDLE handle = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  // Attaching fails when the parent has no console, which leaves the message box.
  if (!Usable(handle) && AttachConsole(ATTACH_PARENT_PROCESS)) {
    handle = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         0, nullptr);
  }
  if (Usable(handle)) {
    Write(handle, text);
    return;
  }
  MessageBoxW(nullptr, Widen(text).c_str(), L"voskel", MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}

bool JapaneseUserInterface() { return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE; }

}  // namespace voskel::win32
