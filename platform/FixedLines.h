#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace voskel {

// A block of lines that never changes (the fixed head and tail of a page),
// defined once for the run of the program. An output that converts what it
// writes converts such a block the first time and then copies the result,
// instead of converting the same lines again on every write. The program has
// one such conversion (code page 932, CR LF), so one result is kept.
class FixedLines {
 public:
  explicit FixedLines(std::span<const std::string_view> lines) : lines_(lines) {}
  FixedLines(const FixedLines&) = delete;
  FixedLines& operator=(const FixedLines&) = delete;

  std::span<const std::string_view> Lines() const { return lines_; }

  // The block as convert(line, out) appends each of its lines to out: made
  // by the first call, kept for the later ones.
  template <typename Convert>
  const std::string& ConvertedOnce(Convert convert) const {
    if (!converted_) {
      std::string block;
      for (const std::string_view line : lines_) convert(line, block);
      converted_.emplace(std::move(block));
    }
    return *converted_;
  }

 private:
  std::span<const std::string_view> lines_;
  mutable std::optional<std::string> converted_;
};

}  // namespace voskel
