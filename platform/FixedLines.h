#pragma once

#include <span>
#include <string_view>

namespace voskel {

// A block of lines that never changes (the fixed head and tail of a page),
// defined once for the run of the program. An output that converts what it
// writes may convert such a block the first time and then copy the result
// (the page file does), instead of converting the same lines again on every
// write; the block itself keeps nothing.
class FixedLines {
 public:
  explicit FixedLines(std::span<const std::string_view> lines) : lines_(lines) {}
  FixedLines(const FixedLines&) = delete;
  FixedLines& operator=(const FixedLines&) = delete;

  std::span<const std::string_view> Lines() const { return lines_; }

 private:
  std::span<const std::string_view> lines_;
};

}  // namespace voskel
