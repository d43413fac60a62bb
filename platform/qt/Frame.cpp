#include "platform/qt/Frame.h"

#include <QPaintEvent>
#include <QRegion>

namespace voskel::qt {

Frame::Frame(QWidget* parent) : ControlOf(parent) {
  // A sunken box one line wide draws as an etched groove.
  setFrameStyle(QFrame::Box | QFrame::Sunken);
  setLineWidth(1);
  setMidLineWidth(0);
  setFocusPolicy(Qt::NoFocus);
}

// The groove runs along the edges only. A button pressed inside the frame
// repaints the frame behind it, and the style would trace the whole groove
// for that clipped away: only a repaint that reaches an edge draws it.
void Frame::paintEvent(QPaintEvent* event) {
  const QRegion groove = QRegion(frameRect()) - QRegion(contentsRect());
  if (event->region().intersects(groove)) QFrame::paintEvent(event);
}

}  // namespace voskel::qt
