#pragma once

#include <windows.h>

#include "platform/Frame.h"
#include "platform/win32/ControlOn.h"

namespace voskel::win32 {

// The frame (platform/Frame.h) on a Windows group box without a title. Its
// contents are children of the window, placed over it and in front of it,
// which keeps one tab order across the window. No focus, no events.
class Frame final : public ControlOn<voskel::Frame> {
 public:
  Frame(HWND parent, int id, RECT place, HFONT font, DWORD state = WS_VISIBLE);
};

}  // namespace voskel::win32
