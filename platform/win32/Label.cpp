#include "platform/win32/Label.h"

#include "platform/windows/WideText.h"

namespace voskel::win32 {

// Without SS_NOTIFY a STATIC is transparent to the mouse.
Label::Label(HWND parent, int id, RECT place, HFONT font, const std::string& caption, DWORD state)
    : ControlOn(
          CreateChild(L"STATIC", Widen(caption), state | SS_LEFT | SS_NOPREFIX, 0, parent, id, place, font)),
      caption_(caption) {}

void Label::SetCaption(const std::string& caption) {
  caption_ = caption;
  SetWindowTextW(hwnd_, Widen(caption).c_str());
}

}  // namespace voskel::win32
