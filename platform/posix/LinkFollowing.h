#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace voskel {

// Whether a symbolic link may be followed where the kernel's
// protected-symlinks rule would let it be followed: outside a sticky
// world-writable folder (such as /tmp), or when the link belongs to the
// follower or to the folder's owner. Anyone may plant a link in such a
// folder; following it would let them pick the file that gets replaced.
inline bool MayFollowLink(const struct stat& link, const struct stat& folder, uid_t follower) {
  const bool stickyAndOpen = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return !stickyAndOpen || link.st_uid == follower || link.st_uid == folder.st_uid;
}

}  // namespace voskel
