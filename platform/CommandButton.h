#pragma once

#include <functional>
#include <string>

#include "platform/Control.h"

namespace voskel {

// A push button. Enter and Space press it while it has the focus; it is
// never a window's default or cancel button and its caption carries no
// access key. A disabled button takes no focus.
class CommandButton : public Control {
 public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void OnClick(std::function<void()> handler) = 0;
};

}  // namespace voskel
