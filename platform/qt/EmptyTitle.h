#pragma once

class QWidget;

namespace voskel::qt {

// Gives a top-level window an empty title bar. Qt never shows an empty
// title on X11: it puts the application's name there instead, so there the
// window's title properties are emptied directly. Call it once the window
// is shown.
void ShowEmptyTitle(QWidget& window);

}  // namespace voskel::qt
