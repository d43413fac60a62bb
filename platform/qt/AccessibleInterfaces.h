#pragma once

namespace voskel::qt {

// Makes Qt's accessibility interfaces of the window and its text boxes
// those of this file: a Window offers screen readers only the controls it
// shows, and a TextBox names the label whose buddy it is as its label,
// wherever that label stands in the window (Qt looks only at labels with
// the same parent). Called once at start, before any window is made; later
// calls change nothing.
void InstallAccessibleInterfaces();

}  // namespace voskel::qt
