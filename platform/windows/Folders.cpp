/*
 * Finds folders for the rest of the program: the user's home, the working folder, the first of
 * several that can be listed, and a folder with all those above it. Paths come in and go out as
 * UTF-8 and are handled as UTF-16 between. Failure shows as an empty result, except that
 * FirstOpenableFolder falls back to a drive's root.
 */
#include "platform/Folders.h"

#include <shlobj.h>
#include <windows.h>

#include "platform/windows/WideText.h"

namespace voskel {
namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// The length of the root of an absolute path: "C:\" or "\\server\share\".
std::size_t RootLength(const std::wstring& path) {
  if (path.size() >= 3 && path[1] == L':' && IsSeparator(path[2])) return 3;
  if (path.starts_with(LR"(\\)")) {
    std::size_t at = path.find_first_of(L"\\/", 2);
    if (at != std::wstring::npos) at = path.find_first_of(L"\\/", at + 1);
    // In "\\server\share\dir" the separators are found at 8 and 14, so the root is 15 long; with
    // no separator after the share, the whole path is root.
    return at == std::wstring::npos ? path.size() : at + 1;
  }
  return 0;
}

}  // namespace

std::string HomeFolder() {
  PWSTR folder = nullptr;
  std::string home;
  if (SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &folder) == S_OK) home = Narrow(folder);
  // The buffer is to be freed whether or not the call succeeded; a null pointer is allowed.
  CoTaskMemFree(folder);
  return home;
}

std::string WorkingFolder() {
  const DWORD needed = GetCurrentDirectoryW(0, nullptr);
  if (needed == 0) return "";
  std::wstring folder(needed, L'\0');
  const DWORD length = GetCurrentDirectoryW(needed, folder.data());
  // needed counts the terminating null and length does not, so length reaches needed only if the
  // working folder grew longer between the two calls.
  if (length == 0 || length >= needed) return "";
  folder.resize(length);
  return Narrow(folder);
}

namespace {

// The root of the drive Windows is on.
std::string RootFolder() {
  wchar_t windows[MAX_PATH];
  const UINT length = GetSystemWindowsDirectoryW(windows, MAX_PATH);
  if (length >= 3 && length < MAX_PATH && windows[1] == L':') return Narrow(std::wstring(windows, 2)) + "\\";
  return "C:\\";
}

}  // namespace

// Starting a listing is the test, so a folder that exists but may not be read is passed over. The
// folder is returned as it was given.
std::string FirstOpenableFolder(std::span<const std::string> candidates) {
  for (const std::string& folder : candidates) {
    if (folder.empty()) continue;
    std::wstring pattern = LongPath(Widen(folder));
    if (!IsSeparator(pattern.back())) pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found;
    const HANDLE find =
        FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (find != INVALID_HANDLE_VALUE) {
      FindClose(find);
      return folder;
    }
  }
  return RootFolder();
}

std::vector<std::string> FolderAndAncestors(const std::string& folder) {
  const std::wstring wide = Widen(folder.empty() ? std::string(".") : folder);
  const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return {};
  std::wstring path(needed, L'\0');
  const DWORD length = GetFullPathNameW(wide.c_str(), needed, path.data(), nullptr);
  if (length == 0 || length >= needed) return {};
  path.resize(length);
  const std::size_t root = RootLength(path);
  if (root == 0) return {};
  while (path.size() > root && IsSeparator(path.back())) path.pop_back();

  std::vector<std::string> folders{Narrow(path)};
  while (path.size() > root) {
    const std::size_t slash = path.find_last_of(L"\\/");
    // "C:\a\b" is cut to "C:\a", then to "C:\": there the last separator, at 2, lies inside the
    // root of 3, which is kept whole and ends the loop.
    path.resize(slash < root ? root : slash);
    folders.push_back(Narrow(path));
  }
  return folders;
}

}  // namespace voskel
