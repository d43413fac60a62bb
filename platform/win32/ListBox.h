#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ListBox.h"
#include "platform/win32/ControlOn.h"
#include "platform/win32/MessageFilter.h"
#include "platform/win32/RowDrag.h"
#include "platform/win32/TypeAhead.h"

namespace voskel::win32 {

// The list box on a Windows LISTBOX that holds no data (LBS_NODATA) and is
// drawn by its owner: Windows keeps only the count and the selection, the
// texts live here, so adding, removing or moving a row costs the same at
// 10 rows as at 32,767.
//
// The window that holds it passes on WM_DRAWITEM (Draw) and WM_COMMAND
// (Command); Click is raised for selections from code too, as Windows
// raises no notification for them, and once for each selection the user
// makes (Windows notifies a click twice, on the button going down and up).
// The comforts (KeyDown, the context menu, dragging a row) work through a
// filter in front of the LISTBOX's own procedure.
class ListBox final : public ControlOn<voskel::ListBox>, private MessageFilter {
 public:
  ListBox(HWND parent, int id, RECT place, HFONT font, DWORD state = WS_VISIBLE);
  ~ListBox() override;

  void Draw(const DRAWITEMSTRUCT& item) override;
  void Command(WORD notification) override;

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
  void SeekRow(const TypeAhead::Seek& seek);
  // A row inserted into or deleted from Windows' list (LB_INSERTSTRING,
  // LB_DELETESTRING), the selection then on row selected, without a
  // notification.
  void Changed(UINT message, int index, int selected);
  // Many rows changed within one message (an import, the undo of one)
  // repaint once, when it is done, instead of at each row.
  void CountChange();
  void EndOfBurst();
  void RaiseClick();

  std::vector<std::wstring> rows_;
  std::function<void()> onClick_;
  std::function<void()> onGotFocus_;
  KeyDownHandler onKeyDown_;
  std::vector<MenuCommand> menu_;
  RowDrag rowDrag_;
  const voskel::ListBox* describedBy_ = nullptr;  // kept for the accessibility server to come
  TypeAhead typeAhead_;
  int lastClickIndex_ = -1;  // the selection Click was last raised for
  int burst_ = 0;            // rows changed since the message began
};

}  // namespace voskel::win32
