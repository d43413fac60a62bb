#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/AccessibleName.h"
#include "platform/win32/NativeControl.h"

namespace voskel::win32 {

// A child window of one of Windows' control classes, made for the window's
// control table: at place (pixels in the parent's client area), with the
// window's font. Fails with failure 51 when Windows cannot make it.
HWND CreateChild(const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD exStyle,
                 HWND parent, int id, RECT place, HFONT font);

// A Windows control as a control of the interface Interface: what every
// control offers (Control), implemented once over its handle. The window
// that made it finds the object by the handle in its own table
// (NativeControl).
template <class Interface>
class ControlOn : public Interface, public NativeControl {
 public:
  ~ControlOn() override {
    if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
  }
  ControlOn(const ControlOn&) = delete;
  ControlOn& operator=(const ControlOn&) = delete;

  HWND Handle() const override { return hwnd_; }

  bool Enabled() const override { return IsWindowEnabled(hwnd_) != FALSE; }
  void SetEnabled(bool enabled) override { EnableWindow(hwnd_, enabled); }
  // The control's own flag: a control of a hidden window is still visible.
  bool Visible() const override { return (GetWindowLongW(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0; }
  void SetVisible(bool visible) override { ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE); }
  void SetFocus() override { ::SetFocus(hwnd_); }
  bool HasFocus() const override { return GetFocus() == hwnd_; }
  void SetAccessibleName(const std::string& name) override { AnnotateName(hwnd_, name); }

 protected:
  explicit ControlOn(HWND hwnd) : hwnd_(hwnd) {}

  HWND hwnd_;
};

}  // namespace voskel::win32
