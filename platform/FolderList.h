#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Control.h"

namespace voskel {

// A folder list: the root, each folder on the way down to the current
// folder, the current folder itself (open-folder icon) and its subfolders
// (closed-folder icons, one level deeper), each indented by its depth.
// Subfolders are sorted case-insensitively; hidden folders are left out.
// Entries are numbered as the platform's folder list numbers them: the
// current folder -1, the folders above it -2, -3 ... toward the root, the
// subfolders 0 upward. Numbers and counts are int, wide enough for any
// folder the list can show.
// A single click highlights an entry; a double click opens it.
class FolderList : public Control {
 public:
  using KeyDownHandler = std::function<void(std::int16_t& KeyCode, std::int16_t& Shift)>;

  // The current folder, as a full path.
  virtual std::string Path() const = 0;
  // Opens folder and refills the list, with the folder highlighted. A
  // folder that cannot be opened fails with failure 76 and leaves the list
  // as it was.
  virtual void SetPath(const std::string& folder) = 0;

  // The number of the highlighted entry.
  virtual int ListIndex() const = 0;
  virtual void SetListIndex(int number) = 0;
  // The full path of an entry by its number; "" when there is none.
  virtual std::string List(int number) const = 0;
  // The number of subfolders of the current folder.
  virtual int ListCount() const = 0;

  // For each key that goes down while the list has the focus, before the
  // list acts on it: every key and modifier key except Tab and Shift+Tab,
  // which only move the focus. KeyCode is a key code of KeyCodes.h, Shift
  // the modifier state (1 Shift, 2 Ctrl, 4 Alt).
  virtual void OnKeyDown(KeyDownHandler handler) = 0;
  // Replaces what a double click does; by default it opens the entry.
  virtual void OnDblClick(std::function<void()> handler) = 0;
};

}  // namespace voskel
