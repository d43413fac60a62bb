#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ListBox.h"
#include "platform/win32/MessageFilter.h"
#include "platform/win32/NativeControl.h"

namespace voskel::win32 {

// The list box on a Windows LISTBOX that holds no data (LBS_NODATA) and is
// drawn by its owner: Windows keeps only the count and the selection, the
// texts live here, so adding, removing or moving a row costs the same at
// 10 rows as at 32,767. The selection is kept by this class across
// insertions and removals, which Windows does not do for a data-less list.
//
// The window that holds it passes on WM_DRAWITEM (Draw) and WM_COMMAND
// (Command); Click is raised for selections from code too, as Windows
// raises no notification for them. Keys go to KeyDown before the list acts
// on them; the context menu (right button, the menu key, Shift+F10) shows
// the commands set; a row dragged with the mouse is reported where it is
// dropped (on a row: that row; below the last: the last). A click below
// the last row changes nothing.
class ListBox final : public voskel::ListBox, public NativeControl, private MessageFilter {
 public:
  ListBox(HWND parent, int id, RECT place, HFONT font);
  ~ListBox() override;
  ListBox(const ListBox&) = delete;
  ListBox& operator=(const ListBox&) = delete;

  HWND Handle() const override { return hwnd_; }
  void Draw(const DRAWITEMSTRUCT& item) override;
  void Command(WORD notification) override;

  bool Enabled() const override;
  void SetEnabled(bool enabled) override;
  bool Visible() const override;
  void SetVisible(bool visible) override;
  void SetFocus() override;
  bool HasFocus() const override;
  void SetAccessibleName(const std::string& name) override;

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
  void DescribeRowsBy(const voskel::ListBox& other) override;

 private:
  bool Filter(HWND control, UINT message, WPARAM w, LPARAM l, LRESULT& result) override;
  // The context menu at a point of the screen; (-1, -1) from the keyboard.
  void ShowMenu(POINT screen);
  // A row dragged: pressed on a row, then moved further than a click;
  // true when the message is the drag's.
  bool Drag(UINT message, WPARAM w, POINT at);
  // Marks the row a drop would land on (-1: none), as a focus rectangle.
  void MarkDropRow(int row);
  // Windows' count and selection, without a notification.
  void Sync(int selected);
  void RaiseClick();

  HWND hwnd_;
  std::vector<std::wstring> rows_;
  std::wstring accessibleName_;
  std::function<void()> onClick_;
  std::function<void()> onGotFocus_;
  KeyDownHandler onKeyDown_;
  std::vector<MenuCommand> menu_;
  std::function<void(std::int16_t, std::int16_t)> onDragRow_;
  int dragFrom_ = -1;  // the row pressed on, while the button is down
  POINT dragStart_{};
  bool dragging_ = false;
  int dropRow_ = -1;
  const voskel::ListBox* describedBy_ = nullptr;  // kept for the accessibility server to come
};

}  // namespace voskel::win32
