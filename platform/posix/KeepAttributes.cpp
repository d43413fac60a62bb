#include "platform/posix/KeepAttributes.h"

#include <acl/libacl.h>
#include <attr/error_context.h>
#include <attr/libattr.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>

#include "platform/posix/FileDescriptor.h"
#include "platform/posix/SystemFailure.h"

namespace voskel {
namespace {

// Errors that say the process may not set this, or the file system cannot
// hold it: the new page goes without it, as a copy of the file would.
bool NotForUs(int error) {
  return error == EPERM || error == EACCES || error == ENOTSUP || error == EOPNOTSUPP || error == ENODATA;
}

// Records the first error of a copy of extended attributes that is more
// than NotForUs.
struct CopyErrors : error_context {
  int error = 0;
};

void RecordError(error_context* context, const char*, ...) {
  auto* errors = static_cast<CopyErrors*>(context);
  if (errors->error == 0 && !NotForUs(errno)) errors->error = errno;
}

void KeepAccessControlList(const std::string& earlierPath, int newFd) {
  if (acl_extended_file(earlierPath.c_str()) != 1) return;  // the permission bits say it all
  const acl_t acl = acl_get_file(earlierPath.c_str(), ACL_TYPE_ACCESS);
  if (acl == nullptr) {
    if (NotForUs(errno)) return;
    throw SystemFailure(errno);
  }
  const int set = acl_set_fd(newFd, acl);
  const int error = errno;
  acl_free(acl);
  if (set != 0 && !NotForUs(error)) throw SystemFailure(error);
}

void KeepExtendedAttributes(const std::string& earlierPath, int newFd) {
  // Only a user who may read the page may read its attributes.
  const FileDescriptor earlier(::open(earlierPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (earlier.Get() < 0) return;
  CopyErrors errors;
  static_cast<error_context&>(errors) = {RecordError, nullptr, nullptr};
  // The check leaves out what the system keeps apart (the access-control
  // list, kept above, and attributes only the kernel writes).
  attr_copy_fd(earlierPath.c_str(), earlier.Get(), earlierPath.c_str(), newFd, attr_copy_check_permissions,
               &errors);
  if (errors.error != 0) throw SystemFailure(errors.error);
}

}  // namespace

void KeepAttributes(const std::string& earlierPath, const struct stat& earlier, int newFd) {
  KeepAccessControlList(earlierPath, newFd);
  KeepExtendedAttributes(earlierPath, newFd);
  // Last: once the page is given away, its maker can set nothing more.
  if (::fchown(newFd, earlier.st_uid, earlier.st_gid) == 0) return;
  if (!NotForUs(errno)) throw SystemFailure(errno);
  // A user may still give it the group, when they belong to it.
  if (::fchown(newFd, static_cast<uid_t>(-1), earlier.st_gid) != 0 && !NotForUs(errno)) {
    throw SystemFailure(errno);
  }
}

}  // namespace voskel
