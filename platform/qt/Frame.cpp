#include "platform/qt/Frame.h"

namespace voskel::qt {

Frame::Frame(QWidget* parent) : ControlOf(parent) {
  // A sunken box one line wide draws as an etched groove.
  setFrameStyle(QFrame::Box | QFrame::Sunken);
  setLineWidth(1);
  setMidLineWidth(0);
  setFocusPolicy(Qt::NoFocus);
}

}  // namespace voskel::qt
