#pragma once

namespace voskel {

// Makes Qt's accessibility interfaces of the window and its text boxes
// those of this file: a Window offers screen readers only the controls it
// shows, and a TextBox names the label whose buddy it is as its label,
// wherever that label stands in the window (Qt looks only at labels with
// the same parent). Called by every Window; the first call installs them.
void InstallAccessibleInterfaces();

}  // namespace voskel
