#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Control.h"
#include "platform/Window.h"

namespace voskel::test {

// The user's hands on a window, whatever toolkit draws it: the window's
// tests act through this alone, so that each toolkit runs the very same
// tests with its own driver. Controls are those the window created; keys
// are the virtual-key codes and Shift bits of platform/KeyCodes.h.
class Driver {
 public:
  virtual ~Driver() = default;

  // A new top-level window of the toolkit, for the program to build on.
  virtual std::unique_ptr<Window> NewWindow() = 0;
  // Waits until the window made last is shown and active; false if it never is.
  virtual bool WaitUntilActive() = 0;
  // The title the window made last shows.
  virtual std::string Caption() const = 0;
  // Closes the window made last from its title bar, as the user does.
  virtual void CloseWindow() = 0;

  // A click of the left mouse button on the control's centre.
  virtual void Click(Control& control) = 0;
  virtual void ClickRow(Control& list, int row) = 0;
  virtual void DoubleClickRow(Control& list, int row) = 0;
  // A click in the list below its last row; false when no space is left there.
  virtual bool ClickBelowTheRows(Control& list) = 0;
  // The row the list highlights, counted from its top row as drawn.
  virtual int CurrentRow(Control& list) = 0;
  // The text the list draws in a row, which may be less than the row holds.
  virtual std::string ShownText(Control& list, int row) = 0;
  // Drags a row with the mouse: a press on row from selects it, and the
  // release lands on row to, or below the last row when to lies past it.
  virtual void DragRow(Control& list, int from, int to) = 0;

  // One entry of a context menu as the user sees it; keys are the keys
  // shown beside the caption.
  struct MenuEntry {
    std::string caption;
    std::string keys;
    bool enabled;
    friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
  };
  // Opens the control's context menu as the menu key does, reads its
  // entries (separators left out) and closes it again.
  virtual std::vector<MenuEntry> Menu(Control& control) = 0;
  // Opens the context menu and chooses the entry whose caption starts with
  // caption; false (the menu closed) when there is none or it is disabled.
  virtual bool ChooseFromMenu(Control& control, const std::string& caption) = 0;

  // Types text (UTF-8) into the control, character by character.
  virtual void Type(Control& control, const std::string& text) = 0;
  virtual void TypeInFocus(const std::string& text) = 0;
  // A key going down and up with the modifiers of shift held, on the control
  // or on whatever has the focus.
  virtual void PressKey(Control& control, std::int16_t keyCode, std::int16_t shift = 0) = 0;
  virtual void PressKeyInFocus(std::int16_t keyCode, std::int16_t shift = 0) = 0;
  // A key held down on the control: its first press, then repeats presses
  // the keyboard repeats by itself, and no release.
  virtual void HoldKey(Control& control, std::int16_t keyCode, int repeats) = 0;
  // Puts text on the clipboard and pastes it into the box with Ctrl+V.
  virtual void Paste(Control& box, const std::string& text) = 0;

  // Drops files onto the control (onto the window itself when null), as a
  // file manager does; false when the window does not take them.
  virtual bool DropFiles(Control* onto, const std::vector<std::string>& paths) = 0;
  // Drags text (no files) over the window; false when the window refuses it.
  virtual bool DragTextOver(const std::string& text) = 0;

  // The name (in the control table) of the control that has the focus;
  // "(none)" when none has.
  virtual std::string FocusName() const = 0;
};

// The driver of the toolkit the tests are built with.
std::unique_ptr<Driver> NewDriver();

}  // namespace voskel::test
