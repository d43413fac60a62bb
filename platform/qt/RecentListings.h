#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <list>
#include <memory>

#include "platform/qt/FolderListing.h"

namespace voskel {

// The listings of the folders visited last, so that going back into a large
// folder reads nothing again while the folder is unchanged (same device,
// inode and modification time). At most kFolders listings and kBytes of
// them are kept; the one visited last is always kept.
class RecentListings {
 public:
  static constexpr std::size_t kFolders = 8;
  static constexpr std::size_t kBytes = 32u << 20;

  // The listing kept of the folder whose status is given, if it is unchanged
  // since it was read; null otherwise.
  std::shared_ptr<const FolderListing> Find(const struct stat& status);
  // Keeps listing as the one visited last, dropping the oldest beyond the bounds.
  void Keep(std::shared_ptr<const FolderListing> listing);

 private:
  std::list<std::shared_ptr<const FolderListing>> listings_;  // the last visited first
};

}  // namespace voskel
