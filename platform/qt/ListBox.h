#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ListBox.h"
#include "platform/qt/ControlOf.h"
#include "platform/qt/UniformRowsView.h"

namespace voskel::qt {

class TextRows;

// The list box (platform/ListBox.h) on a list view. The rows live in a
// model of plain texts, so a row costs little more than its text.
class ListBox : public ControlOf<UniformRowsView, voskel::ListBox> {
 public:
  explicit ListBox(QWidget* parent = nullptr);

  void AddItem(const std::string& text) override;
  void AddItem(const std::string& text, std::int16_t index) override;
  void RemoveItem(std::int16_t index) override;
  std::string List(std::int16_t index) const override;
  std::string SetList(std::int16_t index, std::string text) override;
  std::int16_t ListCount() const override;
  std::int16_t ListIndex() const override;
  void SetListIndex(std::int16_t index) override;

  void OnClick(std::function<void()> handler) override;
  void OnGotFocus(std::function<void()> handler) override;
  void OnKeyDown(KeyDownHandler handler) override;
  void SetMenu(std::vector<MenuCommand> commands) override;
  void OnDragRow(std::function<void(std::int16_t from, std::int16_t to)> handler) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

 private:
  // Selects row (and makes it current), or leaves nothing selected for -1,
  // without raising Click.
  void RestoreSelection(int row);
  void RaiseClick();
  // The row a drop carries, when it is a row of this list dragged within it.
  std::optional<int> DraggedRow(const QDropEvent& event) const;

  TextRows* rows_;
  bool quiet_ = false;  // a change made from code is under way
  std::function<void()> onClick_;
  std::function<void()> onGotFocus_;
  KeyDownHandler onKeyDown_;
  std::vector<MenuCommand> menu_;
  std::function<void(std::int16_t, std::int16_t)> onDragRow_;
  std::int16_t lastClickIndex_ = -1;
};

}  // namespace voskel::qt
