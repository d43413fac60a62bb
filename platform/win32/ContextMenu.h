#pragma once

#include <windows.h>

#include <vector>

#include "platform/MenuCommand.h"

namespace voskel::win32 {

// A popup menu of commands: item i has the identifier i + 1, its caption
// and keys (after a tab, where Windows aligns them), and is enabled as its
// command says at this moment; an empty caption is a separator.
HMENU BuildMenu(const std::vector<MenuCommand>& commands);

// Shows the menu of commands for owner at a point of the screen and runs
// the command chosen, if any, once the menu is gone.
void ShowContextMenu(HWND owner, POINT screen, const std::vector<MenuCommand>& commands);

// Where a context menu opens: at the pointer when the mouse asked for it
// (lParam of WM_CONTEXTMENU), else, for the menu key and Shift+F10, below
// the selected row, or at the list's top-left corner when none is.
POINT ContextMenuPoint(HWND list, LPARAM asked);

}  // namespace voskel::win32
