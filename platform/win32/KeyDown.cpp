#include "platform/win32/KeyDown.h"

#include "platform/KeyCodes.h"
#include "platform/win32/MessageFilter.h"

namespace voskel::win32 {
namespace {

bool Held(int key) { return (GetKeyState(key) & 0x8000) != 0; }

bool IsKeyDown(UINT message) { return message == WM_KEYDOWN || message == WM_SYSKEYDOWN; }

}  // namespace

// Ctrl and Alt are asked about only for Tab: under Wine each question is a
// trip to its server, and this is asked on every key.
bool MovesFocus(WPARAM key) { return key == VK_TAB && !Held(VK_CONTROL) && !Held(VK_MENU); }

// The three keys read in one question (under Wine, one trip to its server
// instead of three, on every key).
std::int16_t ShiftStateOf(WPARAM key) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  const auto held = [&keys](int virtualKey) { return (keys[virtualKey] & 0x80) != 0; };
  std::int16_t state = 0;
  if (held(VK_SHIFT) || key == VK_SHIFT || key == VK_LSHIFT || key == VK_RSHIFT) state |= shift::kShift;
  if (held(VK_CONTROL) || key == VK_CONTROL || key == VK_LCONTROL || key == VK_RCONTROL)
    state |= shift::kCtrl;
  if (held(VK_MENU) || key == VK_MENU || key == VK_LMENU || key == VK_RMENU) state |= shift::kAlt;
  return state;
}

bool FilterKeyDown(HWND list, UINT message, WPARAM w, LPARAM l, const KeyDownHandler& handler,
                   LRESULT& result) {
  if (!handler) return false;
  if (message == WM_GETDLGCODE) {
    result = PassOn(list, message, w, l);
    const auto* asked = reinterpret_cast<const MSG*>(l);
    if (asked != nullptr && IsKeyDown(asked->message) && !MovesFocus(asked->wParam))
      result |= DLGC_WANTMESSAGE;
    return true;
  }
  if (!IsKeyDown(message) || MovesFocus(w)) return false;
  std::int16_t KeyCode = static_cast<std::int16_t>(w);
  std::int16_t Shift = ShiftStateOf(w);
  handler(KeyCode, Shift);
  if (KeyCode != 0) return false;
  // A discarded key types nothing either: the character Windows made of it
  // waits in the queue.
  MSG typed;
  PeekMessageW(&typed, list, WM_CHAR, WM_CHAR, PM_REMOVE);
  result = 0;
  return true;
}

}  // namespace voskel::win32
