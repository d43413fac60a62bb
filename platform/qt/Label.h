/*
 * Declares a label that puts QLabel behind the platform's Label interface, with captions as
 * std::string and the buddy as a Control.
 */
#pragma once

#include <QLabel>
#include <string>

#include "platform/Label.h"
#include "platform/qt/ControlOf.h"

namespace voskel::qt {

// The label (platform/Label.h) on a QLabel.
class Label : public ControlOf<QLabel, voskel::Label> {
 public:
  explicit Label(QWidget* parent = nullptr);

  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  void SetBuddy(Control& control) override;
};

}  // namespace voskel::qt
