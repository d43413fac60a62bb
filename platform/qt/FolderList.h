#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/FolderList.h"
#include "platform/qt/ControlOf.h"
#include "platform/qt/UniformRowsView.h"

namespace voskel::qt {

class FolderEntries;

// The folder list (platform/FolderList.h) on a list view. Hidden folders
// are the dot folders. The current folder is the path as the user took it:
// a symbolic link on the way stays as it was named. Reopening the folder
// that is shown, unchanged since it was read, reads nothing again.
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

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

 private:
  int RowOf(int number) const;
  int NumberOf(int row) const;
  void Highlight(int row);

  FolderEntries* entries_;
  int currentRow_ = -1;  // row of the current folder
  KeyDownHandler onKeyDown_;
  std::function<void()> onDblClick_;
};

}  // namespace voskel::qt
