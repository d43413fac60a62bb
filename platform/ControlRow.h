#pragma once

#include <string_view>

namespace voskel {

// The classes of control a window is built from.
enum class ControlClass { TextBox, ListBox, DirListBox, CommandButton, Frame, Label };

// The input-method mode of a text box: whenever the box receives the focus
// the running input method is switched on or off, where the system allows it.
enum class ImeMode {
  NoControl,  // left as it is
  Hiragana,   // on, full-width hiragana
  Off,        // off
};

// One control of a window. Places and sizes in twips (1440 to the logical
// inch), relative to the container: the window's client area ("") or the
// named frame, which comes earlier in the table.
struct ControlRow {
  std::string_view name;
  ControlClass kind;
  std::string_view container;
  int left;
  int top;
  int width;
  int height;
  std::string_view caption;
  bool enabled;
  bool visible;
  int tabIndex;
  ImeMode imeMode;
};

}  // namespace voskel
