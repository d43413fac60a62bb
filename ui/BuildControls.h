#pragma once

#include <QWidget>
#include <map>
#include <span>
#include <string_view>

#include "ui/ControlTable.h"

namespace voskel {

// The controls of a window by their names.
class Controls {
 public:
  void Add(std::string_view name, QWidget* control) { byName_[name] = control; }
  QWidget* Find(std::string_view name) const;

  // The control of that name, which must exist and be of class T.
  template <class T>
  T* Get(std::string_view name) const {
    auto* control = dynamic_cast<T*>(Find(name));
    Q_ASSERT(control != nullptr);
    return control;
  }

 private:
  std::map<std::string_view, QWidget*, std::less<>> byName_;
};

// Creates every control of the table in window: class, container, place and
// size, caption, enabled and visible state, input-method mode, drawing order
// (front-most first in each container) and one tab order across the window.
Controls BuildControls(QWidget& window, std::span<const ControlRow> table);

}  // namespace voskel
