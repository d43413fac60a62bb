#pragma once

#include <windows.h>

namespace voskel::win32 {

// What the window asks of each control it creates on Windows: the control's
// handle, and the messages Windows sends to the parent on the control's
// behalf, which the window passes on (WM_COMMAND, WM_DRAWITEM).
class NativeControl {
 public:
  virtual ~NativeControl() = default;

  virtual HWND Handle() const = 0;
  // A notification code of WM_COMMAND from this control.
  virtual void Command(WORD /*notification*/) {}
  // WM_DRAWITEM for an owner-drawn control.
  virtual void Draw(const DRAWITEMSTRUCT& /*item*/) {}
};

}  // namespace voskel::win32
