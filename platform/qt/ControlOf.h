#pragma once

#include <QWidget>
#include <string>

#include "platform/Control.h"
#include "platform/qt/QtText.h"

namespace voskel::qt {

// A Qt widget as a control of the interface Interface: what every control
// offers (Control), implemented once over QWidget.
template <class Widget, class Interface>
class ControlOf : public Widget, public Interface {
 public:
  using Widget::Widget;

  bool Enabled() const override { return this->isEnabled(); }
  void SetEnabled(bool enabled) override { this->setEnabled(enabled); }
  // The control's own flag: a control of a hidden window is still visible.
  bool Visible() const override { return !this->isHidden(); }
  void SetVisible(bool visible) override { this->setVisible(visible); }
  void SetFocus() override { this->setFocus(Qt::OtherFocusReason); }
  bool HasFocus() const override { return this->hasFocus(); }
  void SetAccessibleName(const std::string& name) override { this->setAccessibleName(ToQt(name)); }
};

// The widget that draws a control made by this toolkit.
inline QWidget& WidgetOf(Control& control) { return dynamic_cast<QWidget&>(control); }

}  // namespace voskel::qt
