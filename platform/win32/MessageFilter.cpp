/*
 * Routes a control's messages through Filtered, which finds the window's MessageFilter in a
 * per-thread table, asks it, and hands what it declines to PassOn and the saved class procedure.
 * InstallFilter and RemoveFilter edit that table, so both must run on the control's own thread.
 */
#include "platform/win32/MessageFilter.h"

#include <unordered_map>

#include "platform/win32/AccessibleName.h"

namespace voskel::win32 {
namespace {

// The filters of the thread's controls: a control's messages all come to
// the thread that made it.
thread_local std::unordered_map<HWND, MessageFilter*> filters;

MessageFilter* FilterOf(HWND control) {
  const auto found = filters.find(control);
  return found == filters.end() ? nullptr : found->second;
}

LRESULT CALLBACK Filtered(HWND control, UINT message, WPARAM w, LPARAM l) {
  MessageFilter* filter = FilterOf(control);
  if (filter == nullptr) return DefWindowProcW(control, message, w, l);
  if (message == WM_GETOBJECT) NamesAsked();
  if (message == WM_NCDESTROY) {
    // PassOn comes first because RemoveFilter clears original_, which it needs; the filter itself
    // is not asked about this last message.
    const LRESULT result = PassOn(control, message, w, l);
    RemoveFilter(control, *filter);
    return result;
  }
  LRESULT result = 0;
  if (filter->Filter(control, message, w, l, result)) return result;
  return PassOn(control, message, w, l);
}

}  // namespace

void InstallFilter(HWND control, MessageFilter& filter) {
  filters[control] = &filter;
  filter.original_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Filtered)));
}

void RemoveFilter(HWND control, MessageFilter& filter) {
  // A null original_ means the filter is already out, as after WM_NCDESTROY, so a second call
  // changes nothing.
  if (filter.original_ == nullptr) return;
  SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(filter.original_));
  filters.erase(control);
  filter.original_ = nullptr;
}

LRESULT PassOn(HWND control, UINT message, WPARAM w, LPARAM l) {
  MessageFilter* filter = FilterOf(control);
  if (filter == nullptr || filter->original_ == nullptr) return DefWindowProcW(control, message, w, l);
  return CallWindowProcW(filter->original_, control, message, w, l);
}

}  // namespace voskel::win32
