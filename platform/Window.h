#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/Control.h"
#include "platform/ControlRow.h"

namespace voskel {

// A fixed-size top-level window with a title, a thin border, the system
// menu and the close box, and no minimize or maximize button. It owns the
// controls it creates.
class Window {
 public:
  virtual ~Window() = default;

  // The caption and the client area are best given before the first
  // control: a toolkit may make its native window then, at its final size.
  virtual void SetCaption(const std::string& caption) = 0;
  // Fixes the client area, in twips; the user cannot resize the window.
  virtual void SetClientSize(int widthTwips, int heightTwips) = 0;

  // Creates the control of one row: its class, in its container (a frame
  // created earlier, or the client area), at its place and size, with its
  // caption, enabled and visible state and input-method mode. The control
  // is of the interface of its class (TextBox for ControlClass::TextBox ...).
  virtual Control& Create(const ControlRow& row) = 0;
  // The drawing order of the controls that share a container, front-most first.
  virtual void SetDrawingOrder(std::span<Control* const> frontToBack) = 0;
  // One tab order across the whole window.
  virtual void SetTabOrder(std::span<Control* const> order) = 0;

  // Shows the window centred on the screen's work area and makes it the
  // active window.
  virtual void ShowCentred() = 0;
  // Closes the window; the close handler does not run.
  virtual void Close() = 0;

  // Runs when the user closes the window from its title bar (close box,
  // system menu, Alt+F4). The window closes whatever it does.
  virtual void OnClose(std::function<void()> handler) = 0;
  // Runs with the local paths of the files dropped onto the window, in the
  // order of the drop. Until a handler is set the window takes no drops.
  virtual void OnDropFiles(std::function<void(const std::vector<std::string>& paths)> handler) = 0;
};

}  // namespace voskel
