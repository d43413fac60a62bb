#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace voskel::win32 {

// What a list seeks as the user types the first letters of an entry, by
// the rule of the Linux lists: keys typed within kInterval of the one
// before add to the text sought; a new text, or one letter typed again and
// again, is sought from the entry after the highlighted one.
class TypeAhead {
 public:
  static constexpr DWORD kInterval = 400;  // milliseconds, the Linux list's keyboard input interval

  struct Seek {
    std::wstring text;
    bool afterHighlighted;  // else from the highlighted entry itself
  };

  // The search after the character c (one or two UTF-16 units) typed at
  // time (milliseconds, as GetMessageTime gives it; it may wrap round).
  Seek Type(std::wstring_view c, DWORD time);

  // Whether a WM_CHAR unit is text, which the list takes for its search
  // (control characters are left to the list's own procedure).
  static bool IsText(WPARAM unit) { return unit >= L' ' && unit != 0x7F; }
  // The search after one WM_CHAR unit of text; none while a character
  // typed in two units (a surrogate pair) waits for its second.
  std::optional<Seek> TypeUnit(WPARAM unit, DWORD time);

 private:
  wchar_t highSurrogate_ = 0;
  std::wstring typed_;
  DWORD typedAt_ = 0;
  bool started_ = false;
};

}  // namespace voskel::win32
