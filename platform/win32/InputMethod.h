#pragma once

#include <windows.h>

#include "platform/ControlRow.h"

namespace voskel::win32 {

// Switches the input method of box, which has just received the focus, to
// mode: on in full-width hiragana, or off; NoControl leaves it as it is.
// Windows may give all boxes one input context, so the switch is made on
// every focus. Nothing happens where the box has no input context.
void ApplyImeMode(HWND box, ImeMode mode);

}  // namespace voskel::win32
