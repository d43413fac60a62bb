#pragma once

#include <optional>
#include <string>
#include <vector>

namespace voskel {

// The visible subfolders of folder (UTF-8 names), in the Linux build's order:
// by the name without regard to case, then by the name itself. Hidden ones
// are left out: a name starting with '.', as on Linux, and what Windows
// marks hidden or system. Nothing when the folder cannot be read.
std::optional<std::vector<std::string>> Subfolders(const std::string& folder);

}  // namespace voskel
