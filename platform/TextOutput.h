#pragma once

#include <string>
#include <string_view>

#include "platform/FixedLines.h"

namespace voskel {

// Sequential text output to one file, line by line, from UTF-8 texts. The
// page file (PageFile) converts every line to code page 932 and ends it by
// CR LF, without a byte-order mark; another output may keep the lines as
// they come (a test's recording output keeps UTF-8). Failures are thrown as
// Failure with the run-time numbers of the file system (52, 57, 61, 70, 75,
// 76, and 7 when memory runs out).
class TextOutput {
 public:
  virtual ~TextOutput() = default;
  // Begins a new content for path; a file of that name is replaced.
  virtual void Open(const std::string& path) = 0;
  virtual void WriteLine(std::string_view utf8Line) = 0;
  // Writes each line of a fixed block; an output may convert the block once.
  virtual void WriteLines(const FixedLines& block) {
    for (const std::string_view line : block.Lines()) WriteLine(line);
  }
  // The file is complete on return. Output that is never closed leaves an
  // existing file as it was.
  virtual void Close() = 0;
};

}  // namespace voskel
