/*
 * Registers the end-of-input message and switches a control's painting through WM_SETREDRAW.
 */
#include "platform/win32/HeldDrawing.h"

namespace voskel::win32 {

UINT InputDoneMessage() {
  static const UINT message = RegisterWindowMessageW(L"voskel.InputDone");
  return message;
}

void HoldDrawing(HWND control) { SendMessageW(control, WM_SETREDRAW, FALSE, 0); }

void ResumeDrawing(HWND control) {
  SendMessageW(control, WM_SETREDRAW, TRUE, 0);
  // Switching drawing back on does not repaint the missed changes, so everything is invalidated.
  RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

}  // namespace voskel::win32
