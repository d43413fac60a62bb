#pragma once

#include <sys/stat.h>

#include <string>

namespace voskel {

// Gives the new page at newFd what the page it replaces had besides its
// permission bits (which the caller sets first): its access-control list
// and extended attributes, then its owner and group. Each where the process
// may set it: a user cannot give a file away, and some attributes belong to
// the system. Throws SystemFailure when the file system fails otherwise.
void KeepAttributes(const std::string& earlierPath, const struct stat& earlier, int newFd);

}  // namespace voskel
