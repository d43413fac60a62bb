#include "platform/ReadWholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/posix/FileDescriptor.h"

namespace voskel {
namespace {

FileBytes Refused(FileBytes::Result result, int errorNumber = 0) {
  FileBytes file;
  file.result = result;
  file.errorNumber = errorNumber;
  return file;
}

}  // namespace

FileBytes ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  if (path.find('\0') != std::string::npos) return Refused(FileBytes::Result::Missing);
  // Non-blocking, so that a named pipe without a writer does not hang the open.
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.Get() < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == ELOOP) {
      return Refused(FileBytes::Result::Missing, error);
    }
    return Refused(FileBytes::Result::Unreadable, error);
  }
  struct stat status {};
  if (::fstat(fd.Get(), &status) != 0) return Refused(FileBytes::Result::Unreadable, errno);
  if (S_ISDIR(status.st_mode)) return Refused(FileBytes::Result::Folder);
  if (!S_ISREG(status.st_mode)) return Refused(FileBytes::Result::NotAFile);
  if (static_cast<unsigned long long>(status.st_size) > maxBytes) return Refused(FileBytes::Result::TooBig);

  FileBytes file;
  // One byte more than allowed tells a file that grew since fstat.
  file.bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
  std::size_t used = 0;
  for (;;) {
    if (used == file.bytes.size()) {
      if (used > maxBytes) return Refused(FileBytes::Result::TooBig);
      file.bytes.resize(std::min(file.bytes.size() * 2, maxBytes + 1));
    }
    const ssize_t got = ::read(fd.Get(), file.bytes.data() + used, file.bytes.size() - used);
    if (got < 0) {
      if (errno == EINTR) continue;
      return Refused(FileBytes::Result::Unreadable, errno);
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  if (used > maxBytes) return Refused(FileBytes::Result::TooBig);
  file.bytes.resize(used);
  return file;
}

}  // namespace voskel
