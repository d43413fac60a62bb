#include "platform/win32/TypeAhead.h"

namespace voskel::win32 {

TypeAhead::Seek TypeAhead::Type(std::wstring_view c, DWORD time) {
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
  // Stepping through the names that start with that one key.
  if (sameKey) return {std::wstring(c), true};
  return {typed_, after};
}

}  // namespace voskel::win32
