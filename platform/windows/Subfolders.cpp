/*
 * Lists a folder by searching "folder\*", keeps each visible subfolder beside a lower-case key,
 * sorts on that key and returns the names alone. Text crosses to UTF-16 for the search and back to
 * UTF-8 for the result. A search that cannot start gives nullopt, while a folder without visible
 * subfolders gives an empty list.
 */
#include "platform/windows/Subfolders.h"

#include <windows.h>

#include <algorithm>

#include "platform/windows/WideText.h"

namespace voskel {
namespace {

// The name in lower case by Windows' own invariant rules, as UTF-8, whose
// byte order is the order of the code points.
std::string CaseFoldedKey(const std::wstring& name) {
  const int size = static_cast<int>(name.size());
  std::wstring lower(name.size(), L'\0');
  if (LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, name.c_str(), size, lower.data(), size, nullptr,
                    nullptr, 0) != size) {
    // A failed mapping falls back to the name as spelled, so the entry is still listed.
    lower = name;
  }
  return Narrow(lower);
}

}  // namespace

std::optional<std::vector<std::string>> Subfolders(const std::string& folder) {
  std::wstring pattern = LongPath(Widen(folder));
  // A root such as "C:\" already ends in a separator.
  if (!pattern.ends_with(L'\\') && !pattern.ends_with(L'/')) pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW found;
  const HANDLE find = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                       FindExSearchLimitToDirectories, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (find == INVALID_HANDLE_VALUE) return std::nullopt;
  struct Entry {
    std::string key;
    std::string name;
  };
  std::vector<Entry> entries;
  do {
    // In a do-while, continue still runs FindNextFileW, so skipping cannot stall the loop.
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;  // the filter is only a hint
    if (found.cFileName[0] == L'.') continue;                            // ".", ".." and hidden ones
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) continue;
    const std::wstring name = found.cFileName;
    entries.push_back({CaseFoldedKey(name), Narrow(name)});
  } while (FindNextFileW(find, &found));
  FindClose(find);
  // "Work" and "work" share the key "work"; the names then decide, and "Work" comes first.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.key != b.key ? a.key < b.key : a.name < b.name; });
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (Entry& e : entries) names.push_back(std::move(e.name));
  return names;
}

}  // namespace voskel
