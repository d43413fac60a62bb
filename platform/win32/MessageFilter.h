#pragma once

#include <windows.h>

namespace voskel::win32 {

// What a control does with its messages before the procedure of its
// Windows class sees them, the one way every control here does it: the
// control's window procedure is replaced by one that asks the filter
// first. The filter is found in a table of the thread's own, which costs
// no trip to Wine's server to fill or to read (GWLP_USERDATA costs one to
// set for each control at start; a comctl32 subclass, found through a
// window property, made each message several times dearer there).
// A screen reader's request (WM_GETOBJECT) brings the names first
// (NamesAsked).
class MessageFilter {
 public:
  // True when the message is dealt with and result holds its answer; false
  // passes it on to the class's procedure.
  virtual bool Filter(HWND control, UINT message, WPARAM w, LPARAM l, LRESULT& result) = 0;

 protected:
  ~MessageFilter() = default;

 private:
  friend void InstallFilter(HWND control, MessageFilter& filter);
  friend void RemoveFilter(HWND control, MessageFilter& filter);
  friend LRESULT PassOn(HWND control, UINT message, WPARAM w, LPARAM l);
  WNDPROC original_ = nullptr;
};

// Puts filter in front of control's procedure until the control is
// destroyed or the filter removed.
void InstallFilter(HWND control, MessageFilter& filter);
void RemoveFilter(HWND control, MessageFilter& filter);

// Has the class's procedure deal with a message now, for a filter that
// acts after it.
LRESULT PassOn(HWND control, UINT message, WPARAM w, LPARAM l);

}  // namespace voskel::win32
