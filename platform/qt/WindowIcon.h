#pragma once

#include <QIcon>

namespace voskel::qt {

// voskel's own icon, every size rendered into the program at build time.
QIcon WindowIcon();

}  // namespace voskel::qt
