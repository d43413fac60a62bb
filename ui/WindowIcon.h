#pragma once

#include <QIcon>
#include <QWidget>

namespace voskel {

// voskel's own icon, every size rendered into the program at build time;
// with largestSide, only the renderings up to that size.
QIcon WindowIcon(int largestSide = 0);

// Gives window voskel's icon: the title bar's small sizes at once, every size
// once the window has first been painted. The platform decodes every size it
// is given as the window is created, and the large ones (for task switchers)
// would delay the window's first appearance.
void SetWindowIconWhenPainted(QWidget& window);

}  // namespace voskel
