#pragma once

#include <string>

namespace voskel {

// What every control of the window offers, whatever toolkit draws it.
class Control {
 public:
  virtual ~Control() = default;

  virtual bool Enabled() const = 0;
  // A disabled control takes no focus and no input.
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  // Moves the keyboard focus to the control (within the window).
  virtual void SetFocus() = 0;
  virtual bool HasFocus() const = 0;
  // The name a screen reader announces for the control.
  virtual void SetAccessibleName(const std::string& name) = 0;
};

}  // namespace voskel
