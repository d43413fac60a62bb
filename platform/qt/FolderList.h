#pragma once

#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/qt/RecentListings.h"
#include "platform/qt/UniformRowsView.h"

namespace voskel {

class FolderEntries;

// A folder list: the root, each folder on the way down to the current
// folder, the current folder itself (open-folder icon) and its subfolders
// (closed-folder icons, one level deeper), each indented by its depth.
// Subfolders are sorted case-insensitively; hidden (dot) folders are left
// out. Entries are numbered as the platform's folder list numbers them: the
// current folder -1, the folders above it -2, -3 ... toward the root, the
// subfolders 0 upward. Numbers and counts are int, wide enough for any
// folder the list can show.
// The current folder is the path as the user took it: a symbolic link on the
// way stays as it was named. Reopening the folder that is shown, unchanged
// since it was read, reads nothing again, nor does going back into one of the
// folders visited last (RecentListings).
// Typing a name's first letters highlights it as in any list view, found in
// the sorted names rather than by walking every entry.
// A single click highlights an entry; a double click opens it.
class FolderList : public UniformRowsView {
 public:
  using KeyDownHandler = std::function<void(std::int16_t& KeyCode, std::int16_t& Shift)>;

  explicit FolderList(QWidget* parent = nullptr);

  // The current folder, as a full path.
  std::string Path() const;
  // Opens folder and refills the list, with the folder highlighted. A
  // folder that cannot be opened fails with failure 76 and leaves the list
  // as it was.
  void SetPath(const std::string& folder);

  // The number of the highlighted entry.
  int ListIndex() const;
  void SetListIndex(int number);
  // The full path of an entry by its number; "" when there is none.
  std::string List(int number) const;
  // The number of subfolders of the current folder.
  int ListCount() const;

  // For each key that goes down while the list has the focus, before the
  // list acts on it: every key and modifier key except Tab and Shift+Tab,
  // which only move the focus. KeyCode is the platform's virtual-key code,
  // Shift the modifier state (1 Shift, 2 Ctrl, 4 Alt).
  void OnKeyDown(KeyDownHandler handler);
  // Replaces what a double click does; by default it opens the entry.
  void OnDblClick(std::function<void()> handler);

  void keyboardSearch(const QString& search) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

 private:
  int RowOf(int number) const;
  // The first row from start on, wrapping round to the first row, whose text
  // starts with text, case ignored; -1 for none.
  int FirstRowStartingWith(const QString& text, int start) const;
  int NumberOf(int row) const;
  void Highlight(int row);

  FolderEntries* entries_;
  int currentRow_ = -1;  // row of the current folder
  KeyDownHandler onKeyDown_;
  std::function<void()> onDblClick_;
  RecentListings recent_;
  QString typed_;          // the text typed so far for type-ahead
  QElapsedTimer typedAt_;  // when its last key came
};

}  // namespace voskel
