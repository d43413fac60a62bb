#pragma once

class QAccessibleInterface;

namespace voskel::qt {

class FolderList;

// Makes Qt's accessibility interfaces of the window and its text boxes
// those of this file: a Window offers screen readers only the controls it
// shows, and a TextBox names the label whose buddy it is as its label,
// wherever that label stands in the window (Qt looks only at labels with
// the same parent). A FolderList is read as a tree (see
// FolderTreeAccessible), a Frame as a named group. Called once at start,
// before any window is made; later calls change nothing.
void InstallAccessibleInterfaces();

// The screen readers' entry of a folder list's row, for the list's events.
QAccessibleInterface* AccessibleFolderEntry(FolderList& list, int row);

}  // namespace voskel::qt
