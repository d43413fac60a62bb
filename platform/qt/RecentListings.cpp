/*
 * Caches folder listings in order of last Keep. Find matches by folder and drops a stale entry, so
 * the caller reads again and passes the result to Keep; a hit does not move to the front.
 */
#include "platform/qt/RecentListings.h"

#include <algorithm>
#include <utility>

namespace voskel {

std::shared_ptr<const FolderListing> RecentListings::Find(const struct stat& status) {
  const auto found = std::ranges::find_if(listings_, [&](const auto& l) { return l->SameFolder(status); });
  if (found == listings_.end()) return nullptr;
  if (!(*found)->Unchanged(status)) {  // changed since: read again
    listings_.erase(found);
    return nullptr;
  }
  return *found;
}

void RecentListings::Keep(std::shared_ptr<const FolderListing> listing) {
  std::erase_if(listings_, [&](const auto& l) { return l->SameFolder(*listing); });
  listings_.push_front(std::move(listing));
  std::size_t bytes = 0;
  std::size_t kept = 0;
  for (auto it = listings_.begin(); it != listings_.end(); ++it, ++kept) {
    bytes += (*it)->Bytes();
    // A 40 MiB front listing stays, but alone: the next one is already past kBytes.
    if (kept > 0 && (kept >= kFolders || bytes > kBytes)) {
      listings_.erase(it, listings_.end());
      break;
    }
  }
}

}  // namespace voskel
