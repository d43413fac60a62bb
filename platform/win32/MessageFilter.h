#pragma once

#include <windows.h>

namespace voskel::win32 {

// What a control does with its messages before the procedure of its
// Windows class sees them (a subclass of the one window).
class MessageFilter {
 public:
  // True when the message is dealt with and result holds its answer; false
  // passes it on to the class's procedure.
  virtual bool Filter(HWND control, UINT message, WPARAM w, LPARAM l, LRESULT& result) = 0;

 protected:
  ~MessageFilter() = default;
};

// Puts filter in front of control's procedure until the control is
// destroyed or the filter removed.
void InstallFilter(HWND control, MessageFilter& filter);
void RemoveFilter(HWND control, MessageFilter& filter);

}  // namespace voskel::win32
