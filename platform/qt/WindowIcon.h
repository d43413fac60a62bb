#pragma once

#include <QIcon>
#include <QWidget>

namespace voskel::qt {

// voskel's own icon, every size rendered into the program at build time.
QIcon WindowIcon();

// Gives window voskel's icon once the window has first been painted. The
// platform decodes every size it is given as the window is created, which
// would delay the window's first appearance.
void SetWindowIconWhenPainted(QWidget& window);

}  // namespace voskel::qt
