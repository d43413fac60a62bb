#pragma once

#include <string>

namespace voskel {

// The platform's folder separator.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// Whether name holds a folder separator, which would make it a path.
inline bool HoldsPathSeparator(const std::string& name) {
  return name.find('/') != std::string::npos || name.find(kPathSeparator) != std::string::npos;
}

// folder, separator, name and extension, joined with nothing added, dropped
// or normalised: a root folder gives two separators in a row.
inline std::string JoinFilePath(const std::string& folder, const std::string& name,
                                const std::string& extension) {
  return folder + kPathSeparator + name + extension;
}

}  // namespace voskel
