#pragma once

#include <string>

namespace voskel {

// Folders the window may start in when its default folder is missing.
std::string HomeFolder();     // "" when unknown
std::string WorkingFolder();  // "" when unknown
std::string RootFolder();

}  // namespace voskel
