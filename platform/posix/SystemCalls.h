#pragma once

#include <sys/types.h>

#include <cstddef>

namespace voskel {

// The system calls by which the page file changes the disk, in one place so
// that a test can make any of them fail as a full disk or a broken device
// would. Each does what the call of the same name does: same arguments,
// same result, errno set on failure.
class SystemCalls {
 public:
  virtual ~SystemCalls() = default;

  virtual int Open(const char* path, int flags, mode_t mode);
  virtual int Mkostemp(char* pattern, int flags);
  virtual ssize_t Write(int fd, const void* data, std::size_t size);
  virtual int Fchmod(int fd, mode_t mode);
  virtual int Fsync(int fd);
  virtual int Close(int fd);
  virtual int Linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags);
  virtual int Rename(const char* from, const char* to);
  virtual int Unlink(const char* path);
};

// The system's own calls.
SystemCalls& RealSystemCalls();

}  // namespace voskel
