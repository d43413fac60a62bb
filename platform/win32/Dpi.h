#pragma once

#include <windows.h>

namespace voskel::win32 {

// Dots per inch and what depends on them. Windows 10 (1607 and later) tells
// each window its monitor's DPI; older systems have one DPI for the screen.
// The newer calls are looked up at run time, so that the program still
// starts where they are missing.

// The DPI of the monitor the window is on.
UINT DpiOf(HWND window);

// Twips (1440 to the logical inch) in pixels at dpi.
inline int Pixels(int twips, UINT dpi) { return MulDiv(twips, static_cast<int>(dpi), 1440); }

// The size of a window, frame included, whose client area is width × height
// pixels at dpi.
SIZE FrameSizeFor(int width, int height, DWORD style, DWORD exStyle, UINT dpi);

// The font native dialogs and message boxes use (the message font of the
// non-client metrics), at dpi. The caller deletes it.
HFONT NewUiFont(UINT dpi);

}  // namespace voskel::win32
