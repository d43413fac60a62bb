/*
 * Builds popup menus from command lists, runs the chosen command and works out where a menu opens.
 * The position in the list ties these together: BuildMenu turns it into an identifier, and
 * ShowContextMenu turns the identifier back.
 */
#include "platform/win32/ContextMenu.h"

#include <windowsx.h>

#include <functional>
#include <string>

#include "platform/windows/WideText.h"

namespace voskel::win32 {

HMENU BuildMenu(const std::vector<MenuCommand>& commands) {
  HMENU menu = CreatePopupMenu();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const MenuCommand& command = commands[i];
    if (command.caption.empty()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    std::wstring text = Widen(command.caption);
    if (!command.keys.empty()) text += L'\t' + Widen(command.keys);
    const bool enabled = !command.enabled || command.enabled();
    // Zero is what TrackPopupMenuEx returns when nothing is chosen, so identifiers start at 1.
    // Separators use up a number too: in Copy, separator, Paste, Paste gets 3 and is found again
    // at index 2.
    AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), i + 1, text.c_str());
  }
  return menu;
}

void ShowContextMenu(HWND owner, POINT screen, const std::vector<MenuCommand>& commands) {
  HMENU menu = BuildMenu(commands);
  const auto chosen = static_cast<std::size_t>(TrackPopupMenuEx(
      menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, screen.x, screen.y, owner, nullptr));
  DestroyMenu(menu);
  if (chosen == 0 || chosen > commands.size()) return;
  // A copy: the command may well set another menu.
  const std::function<void()> run = commands[chosen - 1].run;
  if (run) run();
}

POINT ContextMenuPoint(HWND list, LPARAM asked) {
  // The keyboard sends -1 for both coordinates. The macros keep the sign, needed on monitors left
  // of or above the primary one.
  if (asked != -1) return {GET_X_LPARAM(asked), GET_Y_LPARAM(asked)};
  POINT at{0, 0};
  RECT row;
  const LRESULT selected = SendMessageW(list, LB_GETCURSEL, 0, 0);
  if (selected != LB_ERR && SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(selected),
                                         reinterpret_cast<LPARAM>(&row)) != LB_ERR) {
    RECT area;
    GetClientRect(list, &area);
    if (row.bottom > area.top && row.bottom <= area.bottom)
      at = {row.left, row.bottom};  // the row is in view
  }
  ClientToScreen(list, &at);
  return at;
}

}  // namespace voskel::win32
