#pragma once

#include <windows.h>

#include <map>

#include "platform/win32/NativeControl.h"

namespace voskel::test {

// A plain top-level window for controls under test; it passes the owner's
// messages on to the controls it serves, as the form's window does.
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
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~HostWindow() { DestroyWindow(hwnd_); }
  HWND Handle() const { return hwnd_; }
  // The control's notifications and drawing go to its object from now on.
  void Serve(win32::NativeControl& control) { served_[control.Handle()] = &control; }

 private:
  win32::NativeControl* Served(HWND control) const {
    const auto found = served_.find(control);
    return found == served_.end() ? nullptr : found->second;
  }
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    const auto* host = reinterpret_cast<const HostWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (host != nullptr && message == WM_DRAWITEM) {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
      if (win32::NativeControl* control = host->Served(item->hwndItem)) control->Draw(*item);
      return TRUE;
    }
    if (host != nullptr && message == WM_COMMAND && l != 0) {
      if (win32::NativeControl* control = host->Served(reinterpret_cast<HWND>(l)))
        control->Command(HIWORD(w));
      return 0;
    }
    return DefWindowProcW(hwnd, message, w, l);
  }
  HWND hwnd_;
  std::map<HWND, win32::NativeControl*> served_;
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
