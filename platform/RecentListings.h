#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "platform/FolderListing.h"

namespace voskel {

// The listings of the folders visited last, so that going back into a large
// folder reads nothing again while the folder is unchanged (same identity
// and modification time, which FolderListing::Read checks). At most kFolders listings and kBytes of
// them are kept; the one visited last is always kept.
class RecentListings {
 public:
  static constexpr std::size_t kFolders = 8;
  static constexpr std::size_t kBytes = 32u << 20;

  // The listings kept, the one visited last first.
  std::span<const std::shared_ptr<const FolderListing>> Listings() const { return listings_; }
  // Keeps listing as the one visited last, in place of any older listing
  // of the same folder, dropping the oldest beyond the bounds.
  void Keep(std::shared_ptr<const FolderListing> listing);

 private:
  std::vector<std::shared_ptr<const FolderListing>> listings_;
};

}  // namespace voskel
