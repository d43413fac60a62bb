#include "platform/windows/WindowsFailure.h"

#include <windows.h>

#include <cerrno>

#include "platform/posix/SystemFailure.h"

namespace voskel {
namespace {

struct Cause {
  DWORD windowsError;
  int errorNumber;
};

// Windows' codes by the POSIX cause that stands for them; what is not here
// is a plain access failure (75), as on Linux.
constexpr Cause kCauses[] = {
    {ERROR_FILE_NOT_FOUND, ENOENT},
    {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_INVALID_DRIVE, ENOENT},
    {ERROR_BAD_NETPATH, ENOENT},
    {ERROR_BAD_NET_NAME, ENOENT},
    {ERROR_DIRECTORY, ENOTDIR},
    {ERROR_INVALID_NAME, EINVAL},
    {ERROR_BAD_PATHNAME, EINVAL},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
    {ERROR_BUFFER_OVERFLOW, ENAMETOOLONG},
    {ERROR_NO_UNICODE_TRANSLATION, EILSEQ},
    {ERROR_DISK_FULL, ENOSPC},
    {ERROR_HANDLE_DISK_FULL, ENOSPC},
    {ERROR_NOT_ENOUGH_QUOTA, ENOSPC},
    {ERROR_ACCESS_DENIED, EACCES},
    {ERROR_PRIVILEGE_NOT_HELD, EPERM},
    {ERROR_WRITE_PROTECT, EROFS},
    {ERROR_CRC, EIO},
    {ERROR_IO_DEVICE, EIO},
    {ERROR_GEN_FAILURE, EIO},
    {ERROR_WRITE_FAULT, EIO},
    {ERROR_READ_FAULT, EIO},
    {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
    {ERROR_OUTOFMEMORY, ENOMEM},
};

}  // namespace

int ErrnoOf(std::uint32_t windowsError) {
  for (const Cause& cause : kCauses) {
    if (cause.windowsError == windowsError) return cause.errorNumber;
  }
  return EBUSY;  // any cause SystemFailure reports as "cannot access the file"
}

Failure WindowsFailure(std::uint32_t windowsError, const std::string& folder) {
  return SystemFailure(ErrnoOf(windowsError), folder);
}

}  // namespace voskel
