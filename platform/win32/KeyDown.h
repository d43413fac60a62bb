#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

namespace voskel::win32 {

using KeyDownHandler = std::function<void(std::int16_t& KeyCode, std::int16_t& Shift)>;

// Whether the key moves the focus in the window's tab order: Tab and
// Shift+Tab do; with Ctrl or Alt Tab is an ordinary key.
bool MovesFocus(WPARAM key);

// The Shift argument of KeyDown for key going down: the modifiers held, a
// modifier key counting as held while it goes down.
std::int16_t ShiftStateOf(WPARAM key);

// A list's KeyDown, for its subclass procedure (platform/win32/MessageFilter.h):
// answers WM_GETDLGCODE so that the dialog keys reach the list too (Enter,
// Esc, Ctrl+Tab; Tab and Shift+Tab still move the focus), and raises
// handler for WM_KEYDOWN and WM_SYSKEYDOWN before the list acts on the key.
// True when the message is dealt with, result then holding its answer:
// the key was discarded (KeyCode set to 0) or the dialog code is given.
// False when the list's own procedure is to go on. Without a handler the
// list behaves as Windows' own.
bool FilterKeyDown(HWND list, UINT message, WPARAM w, LPARAM l, const KeyDownHandler& handler,
                   LRESULT& result);

}  // namespace voskel::win32
