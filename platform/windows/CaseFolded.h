#pragma once

#include <string>
#include <string_view>

namespace voskel {

// name (UTF-8) in lower case by Windows' invariant rules: the key a folder
// listing orders names by without regard to case.
std::string CaseFolded(std::string_view name);

}  // namespace voskel
