/*
 * Moves the newest listing to the front, then cuts the tail at the first one that breaks a bound.
 */
#include "platform/RecentListings.h"

#include <utility>

namespace voskel {

void RecentListings::Keep(std::shared_ptr<const FolderListing> listing) {
  std::erase_if(listings_, [&](const auto& l) { return l->SameFolder(*listing); });
  listings_.insert(listings_.begin(), std::move(listing));
  std::size_t bytes = 0;
  for (std::size_t kept = 0; kept < listings_.size(); ++kept) {
    bytes += listings_[kept]->Bytes();
    // Index 0 is exempt, so one listing larger than kBytes still stays.
    if (kept > 0 && (kept >= kFolders || bytes > kBytes)) {
      listings_.resize(kept);
      break;
    }
  }
}

}  // namespace voskel
