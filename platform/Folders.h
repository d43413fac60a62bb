#pragma once

#include <span>
#include <string>
#include <vector>

namespace voskel {

// Folders the window may start in when its default folder is missing.
std::string HomeFolder();     // "" when unknown
std::string WorkingFolder();  // "" when unknown

// The one fallback rule for a folder list that cannot show the folder it
// was given: the first candidate that can be opened, or the root when none
// can. Empty candidates are skipped.
std::string FirstOpenableFolder(std::span<const std::string> candidates);

// A folder and the folders above it, nearest first, ending at the root: the
// path made absolute and lexically normal (".", ".." and a trailing '/'
// resolved by name), symbolic links kept as named. Empty when the folder
// cannot be made absolute.
std::vector<std::string> FolderAndAncestors(const std::string& folder);

}  // namespace voskel
