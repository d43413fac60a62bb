#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/TextOutput.h"

namespace voskel {

class SystemCalls;
class WindowsCalls;

// The page file on disk. The lines go to a temporary file beside the page:
// an anonymous one (O_TMPFILE) where the file system has them, which gets
// a hidden name only once it is complete, or else a hidden named one.
// Close makes it durable and renames it over the page, so a page that
// cannot be written completely leaves the earlier one exactly as it was.
// A name that is a symbolic link keeps the link: the file it points to is
// replaced, where the kernel's protected-symlinks rule would follow the
// link (failure 75 otherwise). An earlier page is replaced only if the
// user could open it for writing (failure 75 otherwise). The new page gets
// the permission bits of the one it replaces, without set-user-ID,
// set-group-ID and sticky bits, or the usual ones (0666 less the umask)
// when there was none, where the file system takes them (FAT keeps its
// own). It also keeps the earlier page's access-control list, extended
// attributes, owner and group, as far as the process may set them. A page
// with other hard links is refused with failure 75: replaced, it would
// leave its old text under the other names.
//
// Every failure is thrown as Failure (see SystemFailure) after removing the
// temporary file; a path that holds a NUL is refused with failure 52. When
// the page is already in place but the system could not confirm that it is
// on disk, Close throws UnconfirmedWrite. A file system that cannot sync at
// all (EINVAL) is no failure. Creating a PageFile cannot fail: the converter
// is opened by the first Open, so its failure comes where page failures are
// caught. Destroying one whose Close did not complete removes the temporary
// file and leaves the earlier page as it was.
//
// The description above is of the Linux implementation (platform/posix/);
// another system keeps the same promises with its own calls. On Windows
// (platform/windows/) the temporary file is a hidden named one
// (".voskel-" and six letters), written, flushed and then put in the page's
// place: by ReplaceFileW when the page exists, which keeps its attributes
// and access rights, else by MoveFileExW with write-through. Failures carry
// the numbers and descriptions of the Linux build for the same cause
// (WindowsFailure). Windows refuses names Wine takes, so the file name is
// checked first (IsWindowsFileName, failure 52); a folder or a read-only
// file of the page's name is refused (75) before anything is written.
// Paths of any length are taken (LongPath).
class PageFile final : public TextOutput {
 public:
  PageFile();
  // Linux only. system: the calls that change the disk; a test may pass
  // failing ones.
  explicit PageFile(SystemCalls& system);
  // The same on Windows (platform/windows/WindowsCalls.h).
  explicit PageFile(WindowsCalls& system);
  ~PageFile() override;
  PageFile(const PageFile&) = delete;
  PageFile& operator=(const PageFile&) = delete;

  void Open(const std::string& path) override;
  void WriteLine(std::string_view utf8Line) override;
  void WriteLines(const FixedLines& block) override;
  void Close() override;

 private:
  void Flush();
  // Linux only: gives the anonymous temporary file a hidden name beside the
  // page.
  void Name();
  [[noreturn]] void Fail(int errorNumber);
  // Closes and removes the temporary file, if there is one.
  void Discard() noexcept;

  // The open file and what is pending for it, kept by the implementation.
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace voskel
