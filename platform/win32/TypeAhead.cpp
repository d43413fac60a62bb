/*
 * Builds the text sought from single keystrokes: TypeUnit joins surrogate halves into whole
 * characters, and Type decides whether each extends the text or begins a new one.
 */
#include "platform/win32/TypeAhead.h"

#include <utility>

namespace voskel::win32 {

TypeAhead::Seek TypeAhead::Type(std::wstring_view c, DWORD time) {
  // Unsigned subtraction holds across the wrap: 0x10 - 0xFFFFFFF0 is 32 milliseconds.
  const bool continued = started_ && time - typedAt_ <= kInterval;
  started_ = true;
  typedAt_ = time;
  bool after = false;
  if (continued) {
    typed_ += c;
  } else {
    typed_.assign(c);
    after = true;
  }
  // One key again and again: the text is that key repeated.
  bool sameKey = typed_.size() > c.size();
  for (std::size_t at = 0; sameKey && at < typed_.size(); at += c.size())
    sameKey = std::wstring_view(typed_).substr(at, c.size()) == c;
  return {typed_, after || sameKey};
}

std::optional<TypeAhead::Seek> TypeAhead::TypeUnit(WPARAM unit, DWORD time) {
  const auto c = static_cast<wchar_t>(unit);
  if (IS_HIGH_SURROGATE(c)) {
    highSurrogate_ = c;
    return std::nullopt;
  }
  if (IS_LOW_SURROGATE(c)) {
    // Taking the stored half also clears it, so it cannot pair twice.
    const wchar_t pair[] = {std::exchange(highSurrogate_, 0), c};
    if (pair[0] == 0) return std::nullopt;  // half a character: nothing to seek
    return Type({pair, 2}, time);
  }
  highSurrogate_ = 0;
  return Type({&c, 1}, time);
}

}  // namespace voskel::win32
