/*
 * Looks up the home and working folders, picks the first candidate that opens, and lists a folder
 * with its ancestors. A failed lookup gives an empty string, which FirstOpenableFolder skips, so
 * such results can be candidates as they are.
 */
#include "platform/Folders.h"

#include <dirent.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace voskel {

namespace fs = std::filesystem;

namespace {
constexpr const char* kRootFolder = "/";
}  // namespace

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr)
    return user->pw_dir;
  return "";
}

std::string WorkingFolder() {
  std::error_code error;
  const fs::path folder = fs::current_path(error);
  return error ? std::string() : folder.string();
}

std::string FirstOpenableFolder(std::span<const std::string> candidates) {
  for (const std::string& folder : candidates) {
    if (folder.empty()) continue;
    // Opening tests the right to read the folder as well as its existence.
    if (DIR* dir = opendir(folder.c_str())) {
      closedir(dir);
      return folder;
    }
  }
  return kRootFolder;
}

std::vector<std::string> FolderAndAncestors(const std::string& folder) {
  std::error_code error;
  fs::path path = fs::absolute(folder.empty() ? fs::path(".") : fs::path(folder), error);
  if (error) return {};
  path = path.lexically_normal();
  // "/a/b/" becomes "/a/b"; otherwise the loop below would list that folder twice. "/" has no
  // relative path and stays.
  if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();  // a trailing '/'
  std::vector<std::string> folders{path.string()};
  // "/a/b" yields "/a/b", "/a" and "/", where the relative path is empty and the loop ends.
  while (path.has_relative_path()) {
    path = path.parent_path();
    folders.push_back(path.string());
  }
  return folders;
}

}  // namespace voskel
