#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Cp932.h"
#include "platform/TextOutput.h"
#include "platform/windows/WindowsCalls.h"

namespace voskel {

// The page file on Windows. The lines go to a temporary file beside the
// page (".voskel-" and six letters), which is written, flushed and then put
// in the page's place: by ReplaceFileW when the page exists, which keeps
// its attributes and access rights, else by MoveFileExW with write-through.
// A page that cannot be written completely leaves the earlier one as it
// was, and the temporary file is removed on every failure.
//
// Failures carry the numbers and descriptions of the Linux build for the
// same cause (WindowsFailure). Windows refuses names Wine takes, so the
// file name is checked first (IsWindowsFileName, failure 52); a folder or a
// read-only file of the page's name is refused (75) before anything is
// written. Paths of any length are taken (LongPath).
class PageFile final : public TextOutput {
 public:
  // system: the calls that change the disk; a test may pass failing ones.
  explicit PageFile(WindowsCalls& system = RealWindowsCalls()) : system_(system) {}
  ~PageFile() override;
  PageFile(const PageFile&) = delete;
  PageFile& operator=(const PageFile&) = delete;

  void Open(const std::string& path) override;
  void WriteLine(std::string_view utf8Line) override;
  void WriteLines(const FixedLines& block) override;
  void Close() override;

 private:
  void Flush();
  [[noreturn]] void Fail(std::uint32_t windowsError);
  // Closes and removes the temporary file, if there is one.
  void Discard() noexcept;

  WindowsCalls& system_;
  Cp932Encoder* encoder_ = nullptr;  // the one converter of the run
  std::string folder_;               // the page's folder as given, for the failures that name it
  std::wstring target_;
  std::wstring tempPath_;
  bool replace_ = false;
  void* file_ = nullptr;  // the temporary file's handle, null when none is open
  std::string pending_;
};

}  // namespace voskel
