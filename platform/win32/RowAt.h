#pragma once

#include <windows.h>

namespace voskel::win32 {

// The row of an owner-drawn list box of fixed row height under a point of
// its client area; -1 below the last row or outside the list. Worked out
// from the top row and the row height, so it holds past the 65,535 rows
// LB_ITEMFROMPOINT can name.
int RowAt(HWND list, POINT client);

}  // namespace voskel::win32
