#include "platform/win32/Frame.h"

namespace voskel::win32 {

Frame::Frame(HWND parent, int id, RECT place, HFONT font, DWORD state)
    : ControlOn(CreateChild(L"BUTTON", L"", state | BS_GROUPBOX, 0, parent, id, place, font)) {
  InstallFilter(hwnd_, *this);
}

// The window itself goes with ControlOn.
Frame::~Frame() {
  if (IsWindow(hwnd_)) RemoveFilter(hwnd_, *this);
}

}  // namespace voskel::win32
