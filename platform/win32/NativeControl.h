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

// The control object behind a handle the window created, or null.
inline NativeControl* NativeControlOf(HWND handle) {
  return reinterpret_cast<NativeControl*>(GetPropW(handle, L"voskel.control"));
}
inline void RegisterNativeControl(HWND handle, NativeControl* control) {
  SetPropW(handle, L"voskel.control", control);
}
// Before the object goes: the handle's last notifications find no object.
inline void UnregisterNativeControl(HWND handle) { RemovePropW(handle, L"voskel.control"); }

}  // namespace voskel::win32
