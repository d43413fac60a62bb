#pragma once

#include <array>
#include <string_view>

#include "platform/qt/TextBox.h"

namespace voskel {

enum class ControlClass { TextBox, ListBox, DirListBox, CommandButton, Frame, Label };

// One control of the main window. Places and sizes in twips, relative to
// the container: the window's client area ("") or the named frame.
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

// The window's client area, in twips.
inline constexpr int kClientWidth = 4680;
inline constexpr int kClientHeight = 6150;

// The controls of the main window, in each container from the front-most to
// the rearmost.
extern const std::array<ControlRow, 17> kControlTable;

}  // namespace voskel
