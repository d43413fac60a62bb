#include "platform/ReadWholeFile.h"

#include <windows.h>

#include "platform/windows/WideText.h"
#include "platform/windows/WindowsFailure.h"

namespace voskel {
namespace {

// Closes the handle however the reader ends.
struct Handle {
  HANDLE h;
  ~Handle() {
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
};

}  // namespace

FileBytes ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  if (path.find('\0') != std::string::npos) return FileBytes::Refused(FileBytes::Result::Missing);
  // Others may go on writing, renaming or removing it: reading locks nothing.
  // Backup semantics let a folder be opened, to be told apart.
  const Handle file{CreateFileW(
      LongPath(Widen(path)).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr)};
  if (file.h == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME ||
        error == ERROR_FILENAME_EXCED_RANGE || error == ERROR_INVALID_DRIVE) {
      return FileBytes::Refused(FileBytes::Result::Missing, ErrnoOf(error));
    }
    return FileBytes::Refused(FileBytes::Result::Unreadable, ErrnoOf(error));
  }
  // A device or a pipe is no file, and never read: it could block.
  if (GetFileType(file.h) != FILE_TYPE_DISK) return FileBytes::Refused(FileBytes::Result::NotAFile);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(file.h, &info))
    return FileBytes::Refused(FileBytes::Result::Unreadable, ErrnoOf(GetLastError()));
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return FileBytes::Refused(FileBytes::Result::Folder);
  const unsigned long long size =
      (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  if (size > maxBytes) return FileBytes::Refused(FileBytes::Result::TooBig);

  FileBytes read;
  // One byte more than allowed tells a file that grew meanwhile.
  read.bytes.resize(static_cast<std::size_t>(size) + 1);
  std::size_t used = 0;
  for (;;) {
    if (used == read.bytes.size()) {
      if (used > maxBytes) return FileBytes::Refused(FileBytes::Result::TooBig);
      read.bytes.resize(std::min(read.bytes.size() * 2, maxBytes + 1));
    }
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(read.bytes.size() - used, 1u << 30));
    if (!ReadFile(file.h, read.bytes.data() + used, want, &got, nullptr)) {
      return FileBytes::Refused(FileBytes::Result::Unreadable, ErrnoOf(GetLastError()));
    }
    if (got == 0) break;
    used += got;
  }
  if (used > maxBytes) return FileBytes::Refused(FileBytes::Result::TooBig);
  read.bytes.resize(used);
  return read;
}

}  // namespace voskel
