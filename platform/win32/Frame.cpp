#include "platform/win32/Frame.h"

namespace voskel::win32 {

Frame::Frame(HWND parent, int id, RECT place, HFONT font)
    : ControlOn(CreateChild(L"BUTTON", L"", WS_VISIBLE | BS_GROUPBOX, 0, parent, id, place, font)) {}

}  // namespace voskel::win32
