#pragma once

#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/FolderList.h"
#include "platform/RecentListings.h"
#include "platform/qt/ControlOf.h"
#include "platform/qt/UniformRowsView.h"

namespace voskel::qt {

class FolderEntries;

// The folder list (platform/FolderList.h) on a list view. Hidden folders
// are the dot folders. The current folder is the path as the user took it:
// a symbolic link on the way stays as it was named. Reopening the folder
// that is shown, unchanged since it was read, reads nothing again, nor does
// going back into one of the folders visited last (RecentListings). Typing
// a name's first letters highlights it as in any list view, found in the
// sorted names rather than by walking every entry.
class FolderList : public ControlOf<UniformRowsView, voskel::FolderList> {
 public:
  explicit FolderList(QWidget* parent = nullptr);

  std::string Path() const override;
  void SetPath(const std::string& folder) override;
  int ListIndex() const override;
  void SetListIndex(int number) override;
  std::string List(int number) const override;
  int ListCount() const override;
  void OnKeyDown(KeyDownHandler handler) override;
  void OnDblClick(std::function<void()> handler) override;

  void keyboardSearch(const QString& search) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
  // Screen readers read the list as a tree, not by rows.
  void TellScreenReaders(QAccessible::Event kind, int row) override;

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

}  // namespace voskel::qt
