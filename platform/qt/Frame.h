#pragma once

#include <QFrame>

#include "platform/Frame.h"
#include "platform/qt/ControlOf.h"

namespace voskel::qt {

// The frame (platform/Frame.h) on a QFrame, drawn without a title.
class Frame : public ControlOf<QFrame, voskel::Frame> {
 public:
  explicit Frame(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace voskel::qt
