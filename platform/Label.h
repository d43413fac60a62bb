#pragma once

#include <string>

#include "platform/Control.h"

namespace voskel {

// A caption drawn from its top-left corner, left-aligned, without a border.
// No focus, no events: mouse clicks go through to what lies behind.
class Label : public Control {
 public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // The control this label names for screen readers.
  virtual void SetBuddy(Control& control) = 0;
};

}  // namespace voskel
