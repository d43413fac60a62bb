/*
 * Turns twips into whole pixels, taking 96 dots per inch when there is no screen.
 */
#include "platform/qt/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace voskel::qt {

int TwipsToPixels(int twips) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
  // Rounded to nearest: 100 twips at 96 DPI are 6.67, giving 7.
  return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

}  // namespace voskel::qt
