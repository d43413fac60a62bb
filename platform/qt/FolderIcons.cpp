#include "platform/qt/FolderIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace voskel::qt {

namespace {

// A manila folder with a dark outline, readable on light and dark lists.
const QColor kOutline(0x7a, 0x5a, 0x12);
const QColor kBack(0xd9, 0xa4, 0x2a);
const QColor kFront(0xf6, 0xd3, 0x6b);

// Draws on a 16 × 16 grid, scaled to each size a list asks for.
QIcon Drawn(const std::function<void(QPainter&)>& draw) {
  QIcon icon;
  for (const int size : {16, 20, 24, 32, 48, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    painter.setPen(QPen(kOutline, 1.0));
    draw(painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

// The back of the folder with its tab.
QPainterPath Back() {
  QPainterPath back;
  back.moveTo(1.5, 13.5);
  back.lineTo(1.5, 3.5);
  back.lineTo(6.0, 3.5);
  back.lineTo(7.5, 5.0);
  back.lineTo(14.5, 5.0);
  back.lineTo(14.5, 13.5);
  back.closeSubpath();
  return back;
}

}  // namespace

QIcon ClosedFolderIcon() {
  static const QIcon icon = Drawn([](QPainter& painter) {
    painter.setBrush(kBack);
    painter.drawPath(Back());
    painter.setBrush(kFront);
    painter.drawRect(QRectF(1.5, 6.5, 13.0, 7.0));
  });
  return icon;
}

QIcon OpenFolderIcon() {
  static const QIcon icon = Drawn([](QPainter& painter) {
    painter.setBrush(kBack);
    painter.drawPath(Back());
    // The front flap, opened toward the viewer: a parallelogram whose top
    // edge leans right, showing the dark inside above it.
    QPainterPath flap;
    flap.moveTo(1.5, 13.5);
    flap.lineTo(4.5, 8.0);
    flap.lineTo(15.5, 8.0);
    flap.lineTo(12.5, 13.5);
    flap.closeSubpath();
    painter.setBrush(kFront);
    painter.drawPath(flap);
  });
  return icon;
}

}  // namespace voskel::qt
