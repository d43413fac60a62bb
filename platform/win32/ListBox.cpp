#include "platform/win32/ListBox.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/Failure.h"
#include "platform/win32/ContextMenu.h"
#include "platform/win32/KeyDown.h"
#include "platform/win32/RowAt.h"
#include "platform/windows/WideText.h"

namespace voskel::win32 {

ListBox::ListBox(HWND parent, int id, RECT place, HFONT font)
    : hwnd_(CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NODATA |
                                LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT,
                            place.left, place.top, place.right - place.left, place.bottom - place.top, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                            nullptr)) {
  if (hwnd_ == nullptr) throw Failure(FailureNumber::Internal, "リストボックスを作れません。");
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  RegisterNativeControl(hwnd_, this);
  InstallFilter(hwnd_, *this);
}

ListBox::~ListBox() {
  if (!IsWindow(hwnd_)) return;
  RemoveFilter(hwnd_, *this);
  DestroyWindow(hwnd_);
}

void ListBox::Draw(const DRAWITEMSTRUCT& item) {
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  HDC dc = item.hDC;
  FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (item.itemID != static_cast<UINT>(-1) && item.itemID < rows_.size()) {
    const std::wstring& text = rows_[item.itemID];
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT box = item.rcItem;
    box.left += 2;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &item.rcItem);
  if (dropRow_ >= 0 && item.itemID == static_cast<UINT>(dropRow_)) {
    // Above the row when the dragged one moves up, below it when down.
    RECT line = item.rcItem;
    if (dragFrom_ > dropRow_) {
      line.bottom = line.top + 2;
    } else {
      line.top = line.bottom - 2;
    }
    FillRect(dc, &line, GetSysColorBrush(COLOR_WINDOWTEXT));
  }
}

void ListBox::Command(WORD notification) {
  if (notification == LBN_SELCHANGE && ListIndex() != lastClickIndex_) RaiseClick();
  if (notification == LBN_SETFOCUS && onGotFocus_) onGotFocus_();
}

bool ListBox::Enabled() const { return IsWindowEnabled(hwnd_); }
void ListBox::SetEnabled(bool enabled) { EnableWindow(hwnd_, enabled); }
bool ListBox::Visible() const { return (GetWindowLongW(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0; }
void ListBox::SetVisible(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE); }
void ListBox::SetFocus() { ::SetFocus(hwnd_); }
bool ListBox::HasFocus() const { return GetFocus() == hwnd_; }
// Screen readers name a list box after its window text.
void ListBox::SetAccessibleName(const std::string& name) {
  accessibleName_ = Widen(name);
  SetWindowTextW(hwnd_, accessibleName_.c_str());
}

void ListBox::AddItem(const std::string& text) { AddItem(text, ListCount()); }

void ListBox::AddItem(const std::string& text, std::int16_t index) {
  if (index < 0 || index > ListCount() || rows_.size() >= 32767) throw InvalidPosition();
  int selected = ListIndex();
  rows_.insert(rows_.begin() + index, Widen(text));
  if (selected >= index) ++selected;
  Sync(selected);
}

void ListBox::RemoveItem(std::int16_t index) {
  if (index < 0 || index >= ListCount()) throw InvalidPosition();
  int selected = ListIndex();
  rows_.erase(rows_.begin() + index);
  if (selected == index) {
    selected = -1;
  } else if (selected > index) {
    --selected;
  }
  Sync(selected);
}

std::string ListBox::List(std::int16_t index) const {
  if (index < 0 || index >= ListCount()) return "";
  return Narrow(rows_[static_cast<std::size_t>(index)]);
}

std::string ListBox::SetList(std::int16_t index, std::string text) {
  if (index < 0 || index >= ListCount()) throw InvalidPosition();
  std::string old = Narrow(rows_[static_cast<std::size_t>(index)]);
  rows_[static_cast<std::size_t>(index)] = Widen(text);
  RECT row;
  if (SendMessageW(hwnd_, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&row)) !=
      LB_ERR) {
    InvalidateRect(hwnd_, &row, FALSE);
  }
  return old;
}

std::int16_t ListBox::ListCount() const { return static_cast<std::int16_t>(rows_.size()); }

std::int16_t ListBox::ListIndex() const {
  const LRESULT selected = SendMessageW(hwnd_, LB_GETCURSEL, 0, 0);
  return selected == LB_ERR ? -1 : static_cast<std::int16_t>(selected);
}

void ListBox::SetListIndex(std::int16_t index) {
  if (index < -1 || index >= ListCount()) throw InvalidPropertyValue();
  SendMessageW(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  RaiseClick();
}

void ListBox::OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
void ListBox::OnGotFocus(std::function<void()> handler) { onGotFocus_ = std::move(handler); }
void ListBox::OnKeyDown(KeyDownHandler handler) { onKeyDown_ = std::move(handler); }
void ListBox::SetMenu(std::vector<MenuCommand> commands) { menu_ = std::move(commands); }
void ListBox::OnDragRow(std::function<void(std::int16_t, std::int16_t)> handler) {
  onDragRow_ = std::move(handler);
}

void ListBox::DescribeRowsBy(const voskel::ListBox& other) { describedBy_ = &other; }

// The row ends where it is dropped: on a row, at that row; below the last
// row (or off the list), last.
int ListBox::DropRow(HWND control, POINT at) const {
  const int row = RowAt(control, at);
  return row >= 0 ? row : ListCount() - 1;
}

void ListBox::MarkDrop(int row) {
  if (row == dragFrom_) row = -1;
  if (row == dropRow_) return;
  for (const int changed : {dropRow_, row}) {
    RECT rect;
    if (changed >= 0 && SendMessageW(hwnd_, LB_GETITEMRECT, static_cast<WPARAM>(changed),
                                     reinterpret_cast<LPARAM>(&rect)) != LB_ERR) {
      InvalidateRect(hwnd_, &rect, FALSE);
    }
  }
  dropRow_ = row;
}

// Only the count changes: Windows redraws what is shown, and the scroll
// position stays where it was as far as the new count allows.
void ListBox::Sync(int selected) {
  const LRESULT top = SendMessageW(hwnd_, LB_GETTOPINDEX, 0, 0);
  SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
  SendMessageW(hwnd_, LB_SETCOUNT, rows_.size(), 0);
  SendMessageW(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
  SendMessageW(hwnd_, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
  SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(hwnd_, nullptr, FALSE);
  lastClickIndex_ = selected;
}

void ListBox::RaiseClick() {
  lastClickIndex_ = ListIndex();
  if (onClick_) onClick_();
}

namespace {

bool OpensMenu(UINT message, WPARAM key) {
  if (message == WM_KEYUP) return key == VK_APPS;
  return key == VK_F10 && (GetKeyState(VK_SHIFT) & 0x8000) && !(GetKeyState(VK_CONTROL) & 0x8000);
}

}  // namespace

bool ListBox::Filter(HWND control, UINT message, WPARAM w, LPARAM l, LRESULT& result) {
  if (FilterKeyDown(control, message, w, l, onKeyDown_, result)) return true;
  const POINT at{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // A click below the last row changes nothing.
      if (RowAt(control, at) >= 0) break;
      ::SetFocus(control);
      result = 0;
      return true;
    case WM_RBUTTONDOWN:
      // The menu's commands act on the row the user points at.
      if (const int row = RowAt(control, at); !menu_.empty() && row >= 0) {
        ::SetFocus(control);
        if (row != ListIndex()) {
          SendMessageW(control, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
          RaiseClick();
        }
      }
      return false;
    case WM_CONTEXTMENU:
      if (menu_.empty()) return false;
      ShowContextMenu(control, ContextMenuPoint(control, l), menu_);
      result = 0;
      return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
      // The menu key and Shift+F10 open the menu here rather than through
      // DefWindowProc, which not every system does for a list box's keys.
      if (menu_.empty() || !OpensMenu(message, w)) return false;
      ShowContextMenu(control, ContextMenuPoint(control, -1), menu_);
      result = 0;
      return true;
    default:
      break;
  }
  return FilterDrag(control, message, w, l, result);
}

bool ListBox::FilterDrag(HWND control, UINT message, WPARAM w, LPARAM l, LRESULT& result) {
  if (!onDragRow_) return false;
  const POINT at{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
  switch (message) {
    case WM_LBUTTONDOWN:
      // The list selects the row pressed (and takes the mouse) as ever.
      result = DefSubclassProc(control, message, w, l);
      dragFrom_ = RowAt(control, at);
      pressedAt_ = at;
      dragging_ = false;
      return true;
    case WM_MOUSEMOVE:
      if (dragFrom_ < 0 || !(w & MK_LBUTTON)) return false;
      dragging_ = dragging_ || std::abs(at.x - pressedAt_.x) > GetSystemMetrics(SM_CXDRAG) ||
                  std::abs(at.y - pressedAt_.y) > GetSystemMetrics(SM_CYDRAG);
      if (!dragging_) return false;
      // While a row is dragged the selection stays on it; the list scrolls
      // toward the pointer past either edge, and a line marks where the row
      // would go.
      SetCursor(LoadCursorW(nullptr, IDC_SIZENS));
      if (RECT area; GetClientRect(control, &area) && (at.y < area.top || at.y >= area.bottom)) {
        const auto top = static_cast<int>(SendMessageW(control, LB_GETTOPINDEX, 0, 0));
        SendMessageW(control, LB_SETTOPINDEX,
                     static_cast<WPARAM>(std::max(0, top + (at.y < area.top ? -1 : 1))), 0);
      }
      MarkDrop(DropRow(control, at));
      result = 0;
      return true;
    case WM_LBUTTONUP: {
      const int from = std::exchange(dragFrom_, -1);
      const bool dropped = std::exchange(dragging_, false) && from >= 0;
      MarkDrop(-1);
      result = DefSubclassProc(control, message, w, l);  // lets the mouse go
      if (!dropped) return true;
      const int to = DropRow(control, at);
      if (to != from) onDragRow_(static_cast<std::int16_t>(from), static_cast<std::int16_t>(to));
      return true;
    }
    case WM_CAPTURECHANGED:
      dragFrom_ = -1;
      dragging_ = false;
      MarkDrop(-1);
      return false;
    default:
      return false;
  }
}

}  // namespace voskel::win32
