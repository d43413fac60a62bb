#pragma once

#include <windows.h>

#include "platform/win32/Toolkit.h"

namespace voskel::test {

// Posts a key to the control with the focus, with Shift held or not, and
// lets the toolkit's message loop deal with it, as it deals with a key the
// user presses.
inline void PressKey(win32::Toolkit& toolkit, WPARAM key, bool shift = false) {
  BYTE state[256];
  GetKeyboardState(state);
  state[VK_SHIFT] = shift ? 0x80 : 0;
  SetKeyboardState(state);
  PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
  toolkit.Later([] { PostQuitMessage(0); });
  toolkit.Run();
  state[VK_SHIFT] = 0;
  SetKeyboardState(state);
}

}  // namespace voskel::test
