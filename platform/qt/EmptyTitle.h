#pragma once

class QWidget;

namespace voskel::qt {

// Gives a top-level window an empty title bar. Qt never shows an empty
// title on X11: it puts the application's name there instead, so there the
// window's title properties are emptied directly, each time the window is
// about to be mapped, so that the title bar is drawn once, already empty.
void KeepTitleEmpty(QWidget& window);

}  // namespace voskel::qt
