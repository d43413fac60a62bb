#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Control.h"
#include "platform/MenuCommand.h"

namespace voskel {

// An unsorted list box with at most one selected row.
// Every change made from code is quiet; Click is raised by the list box alone:
//  - SetListIndex raises Click once before it returns;
//  - a user's click, arrow key or type-ahead that changes the selection
//    raises Click once;
//  - RemoveItem of the selected row leaves no selection and raises nothing.
// Down or Up with nothing selected selects row 0. A click below the last
// row changes nothing and raises nothing.
class ListBox : public Control {
 public:
  using KeyDownHandler = std::function<void(std::int16_t& KeyCode, std::int16_t& Shift)>;

  // Appends a row.
  virtual void AddItem(const std::string& text) = 0;
  // Inserts before index; index == ListCount() appends. Any other index
  // fails with failure 5 (InvalidPosition) and changes nothing.
  virtual void AddItem(const std::string& text, std::int16_t index) = 0;
  // Later rows move up. Outside 0 to ListCount() - 1 fails with failure 5.
  virtual void RemoveItem(std::int16_t index) = 0;
  // The text of a row; "" for an index outside the list.
  virtual std::string List(std::int16_t index) const = 0;
  // Replaces the text of a row in place and returns the text it replaced;
  // the selection stays and nothing is raised. Outside 0 to ListCount() - 1
  // fails with failure 5 and changes nothing.
  virtual std::string SetList(std::int16_t index, std::string text) = 0;
  virtual std::int16_t ListCount() const = 0;
  // The selected row, or -1 when none.
  virtual std::int16_t ListIndex() const = 0;
  // -1 clears the selection. Raises Click before it returns.
  virtual void SetListIndex(std::int16_t index) = 0;

  virtual void OnClick(std::function<void()> handler) = 0;
  virtual void OnGotFocus(std::function<void()> handler) = 0;

  // Optional comforts; a list box whose handlers are never set behaves as
  // above and nothing more.
  // For each key that goes down while the list has the focus, before the
  // list acts on it (Tab and Shift+Tab excepted). KeyCode 0 discards the key.
  virtual void OnKeyDown(KeyDownHandler handler) = 0;
  // The context menu (right button, the menu key, Shift+F10). The enabled
  // state of each command is asked for each time the menu opens.
  virtual void SetMenu(std::vector<MenuCommand> commands) = 0;
  // Lets the user drag a row to another place: handler(from, to) runs when
  // the row at from is dropped so that it should end at to. The list box
  // itself changes nothing.
  virtual void OnDragRow(std::function<void(std::int16_t from, std::int16_t to)> handler) = 0;
};

}  // namespace voskel
