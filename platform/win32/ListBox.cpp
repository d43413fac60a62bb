#include "platform/win32/ListBox.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "platform/Failure.h"
#include "platform/win32/ContextMenu.h"
#include "platform/win32/HeldDrawing.h"
#include "platform/win32/KeyDown.h"
#include "platform/win32/RowAt.h"
#include "platform/windows/WideText.h"

namespace voskel::win32 {

ListBox::ListBox(HWND parent, int id, RECT place, HFONT font, DWORD state)
    : ControlOn(CreateChild(L"LISTBOX", L"",
                            state | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NODATA | LBS_OWNERDRAWFIXED |
                                LBS_NOINTEGRALHEIGHT,
                            WS_EX_CLIENTEDGE, parent, id, place, font)) {
  InstallFilter(hwnd_, *this);
}

// The window itself goes with ControlOn.
ListBox::~ListBox() {
  if (IsWindow(hwnd_)) RemoveFilter(hwnd_, *this);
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
  rowDrag_.DrawMark(dc, static_cast<int>(item.itemID), item.rcItem);
}

void ListBox::Command(WORD notification) {
  if (notification == LBN_SELCHANGE && ListIndex() != lastClickIndex_) RaiseClick();
  if (notification == LBN_SETFOCUS && onGotFocus_) onGotFocus_();
}

void ListBox::AddItem(const std::string& text) { AddItem(text, ListCount()); }

// Windows takes the row as a count one higher (the list holds no data):
// it repaints from the row down and keeps the top row, as in a list of its
// own rows, where setting the count would repaint every row shown (Wine
// does). A system that refuses it gets the count. The selection follows
// its row either way.
void ListBox::AddItem(const std::string& text, std::int16_t index) {
  if (index < 0 || index > ListCount() || rows_.size() >= 32767) throw InvalidPosition();
  int selected = ListIndex();
  rows_.insert(rows_.begin() + index, Widen(text));
  if (selected >= index) ++selected;
  Changed(LB_INSERTSTRING, index, selected);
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
  Changed(LB_DELETESTRING, index, selected);
}

void ListBox::Changed(UINT message, int index, int selected) {
  CountChange();
  const LRESULT done = SendMessageW(hwnd_, message, static_cast<WPARAM>(index), 0);
  if (done == LB_ERR || done == LB_ERRSPACE) SendMessageW(hwnd_, LB_SETCOUNT, rows_.size(), 0);
  if (ListIndex() != selected) SendMessageW(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
  lastClickIndex_ = selected;
}

namespace {

// A move changes two rows in each list and repaints them as it goes; past a
// few rows in one input the list's drawing is held until the input is done
// (an import of 32,000 links took minutes under Wine).
constexpr int kRowsRepaintedOneByOne = 4;

}  // namespace

void ListBox::CountChange() {
  if (burst_ == 0) PostMessageW(hwnd_, InputDoneMessage(), 0, 0);
  if (++burst_ == kRowsRepaintedOneByOne + 1) HoldDrawing(hwnd_);
}

void ListBox::EndOfBurst() {
  const bool held = burst_ > kRowsRepaintedOneByOne;
  burst_ = 0;
  if (held) ResumeDrawing(hwnd_);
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
  rowDrag_.OnDropped(std::move(handler));
}

void ListBox::DescribeRowsBy(const voskel::ListBox& other) { describedBy_ = &other; }

// The first row from the selected one (or the one after it) on, wrapping
// round, whose text starts with the text sought, case ignored.
void ListBox::SeekRow(const TypeAhead::Seek& seek) {
  const int rows = ListCount();
  const int selected = ListIndex();
  int start = std::max(selected, 0);
  if (seek.afterHighlighted && selected >= 0) start = (start + 1) % std::max(rows, 1);
  const auto length = static_cast<int>(seek.text.size());
  for (int i = 0; i < rows; ++i) {
    const int row = (start + i) % rows;
    const std::wstring& text = rows_[static_cast<std::size_t>(row)];
    if (text.size() < seek.text.size() ||
        CompareStringOrdinal(text.c_str(), length, seek.text.c_str(), length, TRUE) != CSTR_EQUAL) {
      continue;
    }
    if (row != selected) {
      SendMessageW(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
      RaiseClick();
    }
    return;
  }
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
  if (message == InputDoneMessage()) {
    EndOfBurst();
    result = 0;
    return true;
  }
  if (FilterKeyDown(control, message, w, l, onKeyDown_, result)) return true;
  // With nothing selected the arrows start at the first row, wherever
  // Windows left its caret.
  if (message == WM_KEYDOWN && (w == VK_DOWN || w == VK_UP || w == VK_NEXT || w == VK_PRIOR) &&
      ListIndex() < 0 && ListCount() > 0) {
    SendMessageW(control, LB_SETCURSEL, 0, 0);
    RaiseClick();
    result = 0;
    return true;
  }
  const POINT at{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
  switch (message) {
    case WM_CHAR:
      // Windows leaves type-ahead in a list of its owner's rows to the
      // owner.
      if (!TypeAhead::IsText(w)) break;
      if (const auto seek = typeAhead_.TypeUnit(w, static_cast<DWORD>(GetMessageTime()))) SeekRow(*seek);
      result = 0;
      return true;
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
  return rowDrag_.Filter(control, message, w, l, result);
}

}  // namespace voskel::win32
