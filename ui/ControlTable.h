#pragma once

#include <array>

#include "platform/ControlRow.h"

namespace voskel {

// The window's client area, in twips.
inline constexpr int kClientWidth = 4680;
inline constexpr int kClientHeight = 6150;

// The controls of the main window, in each container from the front-most to
// the rearmost; a frame comes before the controls it holds.
extern const std::array<ControlRow, 17> kControlTable;

}  // namespace voskel
