/*
 * Converts text between UTF-8 and UTF-16 and prepares paths for the wide calls. Both conversions
 * call Windows twice, first to measure and then to fill a string of that size. LongPath returns
 * the path as given when it cannot be made absolute.
 */
#include "platform/windows/WideText.h"

#include <windows.h>

namespace voskel {

std::wstring Widen(std::string_view utf8) {
  // MultiByteToWideChar fails on a length of zero.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

std::wstring LongPath(const std::wstring& path) {
  if (path.starts_with(LR"(\\?\)")) return path;
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return path;
  std::wstring full(needed, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
  // The measured size counts the terminating null, the final length does not, so success means
  // length < needed.
  if (length == 0 || length >= needed) return path;
  full.resize(length);
  if (full.size() < MAX_PATH) return full;
  // "\\server\share" becomes "\\?\UNC\server\share".
  if (full.starts_with(LR"(\\)")) return LR"(\\?\UNC\)" + full.substr(2);
  return LR"(\\?\)" + full;
}

}  // namespace voskel
