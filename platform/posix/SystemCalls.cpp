/*
 * Forwards each virtual call unchanged to the matching system function, so results and errno reach
 * the caller as the system left them, with no retry on EINTR.
 */
#include "platform/posix/SystemCalls.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace voskel {

int SystemCalls::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

// Fills in the pattern in place, so it must be a writable buffer, not a string literal.
int SystemCalls::Mkostemp(char* pattern, int flags) { return ::mkostemp(pattern, flags); }

ssize_t SystemCalls::Write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

int SystemCalls::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }

int SystemCalls::Fsync(int fd) { return ::fsync(fd); }

int SystemCalls::Close(int fd) { return ::close(fd); }

int SystemCalls::Linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
  return ::linkat(fromFolder, from, toFolder, to, flags);
}

int SystemCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }

int SystemCalls::Unlink(const char* path) { return ::unlink(path); }

SystemCalls& RealSystemCalls() {
  // Made on the first call and then shared; it has no data members.
  static SystemCalls calls;
  return calls;
}

}  // namespace voskel
