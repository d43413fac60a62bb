/*
 * Makes the child windows that control objects wrap, throwing instead of returning null, so a
 * caller has a valid handle.
 */
#include "platform/win32/ControlOn.h"

#include "platform/Failure.h"

namespace voskel::win32 {

HWND CreateChild(const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD exStyle,
                 HWND parent, int id, RECT place, HFONT font) {
  // WS_CLIPSIBLINGS: overlapping controls paint in their drawing order.
  HWND child =
      CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | WS_CLIPSIBLINGS | style, place.left,
                      place.top, place.right - place.left, place.bottom - place.top, parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (child == nullptr) throw Failure(FailureNumber::Internal, "コントロールを作れません。");
  // The control does not own the font, so whoever made it must keep it alive while the control
  // uses it.
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

}  // namespace voskel::win32
