#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/qt/UniformRowsView.h"

namespace voskel {

class TextRows;

// An unsorted list box with at most one selected row.
// Every change made from code is quiet; Click is raised by this class alone:
//  - SetListIndex raises Click once before it returns;
//  - a user's click, arrow key or type-ahead that changes the selection
//    raises Click once;
//  - RemoveItem of the selected row leaves no selection and raises nothing.
// Down or Up with nothing selected selects row 0. A click below the last
// row changes nothing and raises nothing.
// The rows live in a model of plain texts, so a row costs little more than
// its text, and no change costs more for a longer list.
class ListBox : public UniformRowsView {
 public:
  explicit ListBox(QWidget* parent = nullptr);

  // Appends a row.
  void AddItem(const std::string& text);
  // Inserts before index; index == ListCount() appends. Any other index
  // fails with failure 5 (InvalidPosition) and changes nothing.
  void AddItem(const std::string& text, std::int16_t index);
  // Later rows move up. Outside 0 to ListCount() - 1 fails with failure 5.
  void RemoveItem(std::int16_t index);
  // The text of a row; "" for an index outside the list.
  std::string List(std::int16_t index) const;
  // Replaces the text of a row in place and returns the text it replaced;
  // the selection stays and nothing is raised. Outside 0 to ListCount() - 1
  // fails with failure 5 and changes nothing.
  std::string SetList(std::int16_t index, std::string text);
  std::int16_t ListCount() const;
  // The selected row, or -1 when none.
  std::int16_t ListIndex() const;
  // -1 clears the selection. Raises Click before it returns.
  void SetListIndex(std::int16_t index);

  // Row i of other describes row i to screen readers (List2's link path
  // for List1's display text).
  void DescribeRowsBy(const ListBox& other);

  void OnClick(std::function<void()> handler);
  void OnGotFocus(std::function<void()> handler);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

 private:
  // Selects row (and makes it current), or leaves nothing selected for -1,
  // without raising Click.
  void RestoreSelection(int row);
  void RaiseClick();

  TextRows* rows_;
  bool quiet_ = false;  // a change made from code is under way
  std::function<void()> onClick_;
  std::function<void()> onGotFocus_;
  std::int16_t lastClickIndex_ = -1;
};

}  // namespace voskel
