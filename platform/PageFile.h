#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "platform/Cp932.h"
#include "platform/TextOutput.h"

namespace voskel {

// The page file on disk. The lines go to a hidden temporary file beside the
// page; Close makes it durable and renames it over the page, so a page that
// cannot be written completely leaves the earlier one exactly as it was.
// A name that is a symbolic link keeps the link: the file it points to is
// replaced. The new page gets the permission bits of the one it replaces,
// or the usual ones (0666 less the umask) when there was none.
//
// Every failure is thrown as Failure (see SystemFailure) after removing the
// temporary file. Creating a PageFile cannot fail: the converter is opened
// by the first Open, so its failure comes where page failures are caught.
// Destroying one whose Close did not complete removes the temporary file
// and leaves the earlier page as it was.
class PageFile final : public TextOutput {
 public:
  PageFile() = default;
  ~PageFile() override;
  PageFile(const PageFile&) = delete;
  PageFile& operator=(const PageFile&) = delete;

  void Open(const std::string& path) override;
  void WriteLine(std::string_view utf8Line) override;
  void WriteLines(const FixedLines& block) override;
  void Close() override;

 private:
  void Flush();
  [[noreturn]] void Fail(int errorNumber);
  // Closes and removes the temporary file, if there is one.
  void Discard() noexcept;

  Cp932Encoder* encoder_ = nullptr;  // the one converter of the run, opened by the first Open
  std::string target_;
  std::string tempPath_;
  mode_t mode_ = 0;
  int fd_ = -1;
  std::string pending_;
};

}  // namespace voskel
