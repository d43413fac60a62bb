#pragma once

#include <cstdint>
#include <string>

namespace voskel {

// One of the two parallel sequences that hold a link list: the display
// texts or the link paths. The plain list keeps them in memory; the window
// keeps them in its two list boxes. Texts are UTF-8.
class TextSequence {
 public:
  virtual ~TextSequence() = default;

  virtual std::int16_t Count() const = 0;
  virtual std::string At(std::int16_t index) const = 0;
  // Fails with InvalidPosition, changing nothing, unless 0 <= position <= Count().
  virtual void InsertAt(std::int16_t position, const std::string& text) = 0;
  virtual void RemoveAt(std::int16_t index) = 0;
  // Puts text in place of the one at index and returns the one it replaced.
  // Fails with InvalidPosition, changing nothing, unless 0 <= index < Count().
  virtual std::string ReplaceAt(std::int16_t index, std::string text) = 0;
};

}  // namespace voskel
