#pragma once

#include <windows.h>

#include "platform/win32/NativeControl.h"

namespace voskel::test {

// A plain top-level window for controls under test; it passes the owner's
// messages on to its controls as the form's window does.
class HostWindow {
 public:
  HostWindow() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = Procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"VoskelTestHost";
    RegisterClassW(&wc);  // fails harmlessly when already registered
    hwnd_ = CreateWindowExW(0, L"VoskelTestHost", L"test", WS_OVERLAPPEDWINDOW, 0, 0, 400, 400, nullptr,
                            nullptr, wc.hInstance, nullptr);
  }
  ~HostWindow() { DestroyWindow(hwnd_); }
  HWND Handle() const { return hwnd_; }

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DRAWITEM) {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
      if (win32::NativeControl* control = win32::NativeControlOf(item->hwndItem)) control->Draw(*item);
      return TRUE;
    }
    if (message == WM_COMMAND && l != 0) {
      if (win32::NativeControl* control = win32::NativeControlOf(reinterpret_cast<HWND>(l)))
        control->Command(HIWORD(w));
      return 0;
    }
    return DefWindowProcW(hwnd, message, w, l);
  }
  HWND hwnd_;
};

// Dispatches the messages waiting in the queue, those the controls post
// themselves included.
inline void DispatchWaiting() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// The last position of a control's vertical scroll range.
inline int VerticalRangeEnd(HWND control) {
  SCROLLINFO bar{};
  bar.cbSize = sizeof bar;
  bar.fMask = SIF_RANGE;
  return GetScrollInfo(control, SB_VERT, &bar) ? bar.nMax : -1;
}

}  // namespace voskel::test
