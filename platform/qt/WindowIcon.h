#pragma once

#include <QIcon>
#include <QWidget>

namespace voskel::qt {

// voskel's own icon, every size rendered into the program at build time up
// to largestSide pixels.
QIcon WindowIcon(int largestSide);

// The icon of a message box's title bar. The platform converts every size
// of a window's icon each time it sets it, several times as a box is shown,
// and a box would otherwise take all of its window's.
inline constexpr int kMessageIconSide = 32;

// The largest size a window wears: a title bar, a taskbar or a task
// switcher draws none larger. Each size is decoded at every start (a 256 px
// one was three quarters of that work), and desktops that show an
// application's icon larger find it through the desktop entry
// (StartupWMClass) in the icon theme, where every size is installed.
inline constexpr int kWindowIconSide = 128;

// Gives window voskel's icon, up to kWindowIconSide, once the window has
// first been painted. The platform decodes every size it is given as the
// window is created, which would delay the window's first appearance.
void SetWindowIconWhenPainted(QWidget& window);

}  // namespace voskel::qt
