/*
 * Forwards each method to one Windows call and converts the types on the way. The object holds no
 * state, so the one shared instance serves every caller. Nothing runs after the Windows call that
 * would disturb the error left for GetLastError.
 */
#include "platform/windows/WindowsCalls.h"

#include <windows.h>

namespace voskel {

void* WindowsCalls::Create(const wchar_t* path, std::uint32_t access, std::uint32_t creation) {
  // Share mode 0 keeps other opens out until the handle is closed. Failure is
  // INVALID_HANDLE_VALUE, not null.
  return ::CreateFileW(path, access, 0, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool WindowsCalls::Write(void* file, const void* data, std::uint32_t size, std::uint32_t* written) {
  // DWORD is unsigned long, a different type from uint32_t, so its pointer cannot be passed
  // through.
  DWORD done = 0;
  const bool ok = ::WriteFile(file, data, size, &done, nullptr);
  *written = done;
  return ok;
}

bool WindowsCalls::FlushBuffers(void* file) { return ::FlushFileBuffers(file); }

bool WindowsCalls::Close(void* file) { return ::CloseHandle(file); }

// Keeps the replaced file's attributes and access rights on the new one.
bool WindowsCalls::Replace(const wchar_t* replaced, const wchar_t* replacement) {
  return ::ReplaceFileW(replaced, replacement, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
}

bool WindowsCalls::Move(const wchar_t* from, const wchar_t* to, std::uint32_t flags) {
  return ::MoveFileExW(from, to, flags);
}

bool WindowsCalls::Delete(const wchar_t* path) { return ::DeleteFileW(path); }

std::uint32_t WindowsCalls::Attributes(const wchar_t* path) { return ::GetFileAttributesW(path); }

WindowsCalls& RealWindowsCalls() {
  static WindowsCalls calls;
  return calls;
}

}  // namespace voskel
