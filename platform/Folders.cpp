/*
 * Looks up folders from the process's surroundings, giving "" instead of an error when one cannot
 * be found.
 */
#include "platform/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace voskel {

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  // Reached when HOME is unset or empty.
  if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr)
    return user->pw_dir;
  return "";
}

std::string WorkingFolder() {
  std::vector<char> buffer(256);
  for (;;) {
    if (getcwd(buffer.data(), buffer.size()) != nullptr) return buffer.data();
    // Only ERANGE (buffer too small) is retried, doubling from 256 bytes; 1 MiB is the last size
    // tried.
    if (errno != ERANGE || buffer.size() >= (1u << 20)) return "";
    buffer.resize(buffer.size() * 2);
  }
}

std::string RootFolder() { return "/"; }

}  // namespace voskel
