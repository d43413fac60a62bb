#include "platform/win32/MessageFilter.h"

#include <commctrl.h>

namespace voskel::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;

LRESULT CALLBACK Filtered(HWND control, UINT message, WPARAM w, LPARAM l, UINT_PTR /*id*/, DWORD_PTR data) {
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(control, Filtered, kSubclassId);
    return DefSubclassProc(control, message, w, l);
  }
  LRESULT result = 0;
  if (reinterpret_cast<MessageFilter*>(data)->Filter(control, message, w, l, result)) return result;
  return DefSubclassProc(control, message, w, l);
}

}  // namespace

void InstallFilter(HWND control, MessageFilter& filter) {
  SetWindowSubclass(control, Filtered, kSubclassId, reinterpret_cast<DWORD_PTR>(&filter));
}

void RemoveFilter(HWND control, MessageFilter& /*filter*/) {
  RemoveWindowSubclass(control, Filtered, kSubclassId);
}

}  // namespace voskel::win32
