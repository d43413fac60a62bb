#pragma once

#include <cassert>
#include <map>
#include <span>
#include <string_view>

#include "platform/Control.h"
#include "platform/ControlRow.h"
#include "platform/Window.h"

namespace voskel {

// The controls of a window by their names.
class Controls {
 public:
  void Add(std::string_view name, Control& control) { byName_[name] = &control; }
  Control* Find(std::string_view name) const;

  // The control of that name, which must exist and be of class T.
  template <class T>
  T* Get(std::string_view name) const {
    auto* control = dynamic_cast<T*>(Find(name));
    assert(control != nullptr);
    return control;
  }

 private:
  std::map<std::string_view, Control*, std::less<>> byName_;
};

// Has window create every control of the table (class, container, place
// and size, caption, enabled and visible state, input-method mode), then
// sets the drawing order (in each container front-most first, as the
// table lists them) and one tab order across the window, by tab index.
Controls BuildControls(Window& window, std::span<const ControlRow> table);

}  // namespace voskel
