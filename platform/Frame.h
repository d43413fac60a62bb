#pragma once

#include "platform/Control.h"

namespace voskel {

// A border around a group of controls, drawn behind them. No focus, no
// events.
class Frame : public Control {};

}  // namespace voskel
