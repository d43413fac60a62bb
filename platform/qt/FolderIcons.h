#pragma once

#include <QIcon>

namespace voskel::qt {

// The folder list's two pictures, drawn here rather than taken from the
// style, whose open and closed folders are the same picture in some styles
// (Fusion's among them): an open folder, its front flap tilted away from
// the back, for the folders of the path, and a closed one for subfolders.
QIcon OpenFolderIcon();
QIcon ClosedFolderIcon();

}  // namespace voskel::qt
