#pragma once

#include <windows.h>

namespace voskel::win32 {

// A list's drawing held back while the input being handled changes it
// many times, and shown in one paint once that input is done: Windows
// draws many changes at once as they are made (a list's scroll bar at
// least, a millisecond each under Wine).

// The message a control posts itself to learn that the message it is
// handling, and the input already queued behind it (a key's character),
// are done.
UINT InputDoneMessage();

// Stops the control's drawing; its changes are kept for later.
void HoldDrawing(HWND control);

// Draws the control again, all of it, frame and scroll bar included.
void ResumeDrawing(HWND control);

}  // namespace voskel::win32
