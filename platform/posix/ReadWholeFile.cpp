#include "platform/ReadWholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/posix/FileDescriptor.h"

namespace voskel {
namespace {

FileBytes NotOpened(int error) {
  if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == ELOOP) {
    return FileBytes::Refused(FileBytes::Result::Missing, error);
  }
  return FileBytes::Refused(FileBytes::Result::Unreadable, error);
}

// The file that named (an O_PATH handle) names, opened for reading: through
// /proc, which reopens that very file, or else by its path when it is still
// the same file.
int ReopenForReading(int named, const std::string& path) {
  constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  const int fd = ::open(("/proc/self/fd/" + std::to_string(named)).c_str(), kFlags);
  if (fd >= 0 || errno != ENOENT) return fd;
  struct stat wanted {};
  struct stat found {};
  // Without /proc: checked again without opening, then opened.
  if (::fstat(named, &wanted) != 0 || ::stat(path.c_str(), &found) != 0) return -1;
  if (found.st_dev != wanted.st_dev || found.st_ino != wanted.st_ino) {
    errno = ENOENT;
    return -1;
  }
  return ::open(path.c_str(), kFlags);
}

}  // namespace

FileBytes ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  if (path.find('\0') != std::string::npos) return FileBytes::Refused(FileBytes::Result::Missing);
  // Opening some devices does something: the file's type is checked on a
  // handle that only names it, and only a regular file is opened through it.
  const FileDescriptor named(::open(path.c_str(), O_PATH | O_CLOEXEC));
  if (named.Get() < 0) return NotOpened(errno);
  struct stat status {};
  if (::fstat(named.Get(), &status) != 0) return FileBytes::Refused(FileBytes::Result::Unreadable, errno);
  if (S_ISDIR(status.st_mode)) return FileBytes::Refused(FileBytes::Result::Folder);
  if (!S_ISREG(status.st_mode)) return FileBytes::Refused(FileBytes::Result::NotAFile);
  if (static_cast<unsigned long long>(status.st_size) > maxBytes)
    return FileBytes::Refused(FileBytes::Result::TooBig);
  // Non-blocking all the same, so that nothing can hang the open.
  const FileDescriptor fd(ReopenForReading(named.Get(), path));
  if (fd.Get() < 0) return NotOpened(errno);

  FileBytes file;
  // One byte more than allowed tells a file that grew since fstat.
  file.bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
  std::size_t used = 0;
  for (;;) {
    if (used == file.bytes.size()) {
      if (used > maxBytes) return FileBytes::Refused(FileBytes::Result::TooBig);
      file.bytes.resize(std::min(file.bytes.size() * 2, maxBytes + 1));
    }
    const ssize_t got = ::read(fd.Get(), file.bytes.data() + used, file.bytes.size() - used);
    if (got < 0) {
      if (errno == EINTR) continue;
      return FileBytes::Refused(FileBytes::Result::Unreadable, errno);
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  if (used > maxBytes) return FileBytes::Refused(FileBytes::Result::TooBig);
  file.bytes.resize(used);
  return file;
}

}  // namespace voskel
