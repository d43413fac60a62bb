#include "platform/win32/FolderList.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "platform/Failure.h"
#include "platform/Folders.h"
#include "platform/win32/HeldDrawing.h"
#include "platform/win32/KeyDown.h"
#include "platform/win32/RowAt.h"
#include "platform/windows/CaseFolded.h"
#include "platform/windows/WideText.h"

namespace voskel::win32 {
namespace {

constexpr int kGap = 4;  // between an icon and its name, and before the icon

// The height of a row: one line of the font beside a small icon, as
// compact as a folder tree usually is.
int RowHeight(HWND list, HFONT font, int iconSize) {
  HDC dc = GetDC(list);
  HGDIOBJ old = SelectObject(dc, font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(list, dc);
  return std::max(static_cast<int>(metrics.tmHeight), iconSize) + 2;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

FolderList::FolderList(HWND parent, int id, RECT place, HFONT font, DWORD state)
    : ControlOn(CreateChild(L"LISTBOX", L"",
                            state | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NODATA | LBS_OWNERDRAWFIXED |
                                LBS_NOINTEGRALHEIGHT,
                            WS_EX_CLIENTEDGE, parent, id, place, font)) {
  // Set here rather than measured by the window: the list answers for its
  // own rows.
  SendMessageW(hwnd_, LB_SETITEMHEIGHT, 0, RowHeight(hwnd_, font, icons_.Size()));
  InstallFilter(hwnd_, *this);
}

// The window itself goes with ControlOn.
FolderList::~FolderList() {
  if (IsWindow(hwnd_)) RemoveFilter(hwnd_, *this);
}

void FolderList::Command(WORD notification) {
  if (notification != LBN_DBLCLK || !std::exchange(doubleClickOnRow_, false)) return;
  if (onDblClick_) {
    onDblClick_();
    return;
  }
  Open();
}

// Without a handler there is nobody to report a failure to: the list stays
// as it was.
void FolderList::Open() {
  try {
    SetPath(List(ListIndex()));
  } catch (const Failure&) {
  }
}

void FolderList::Draw(const DRAWITEMSTRUCT& item) {
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  HDC dc = item.hDC;
  FillRect(dc, &item.rcItem, GetSysColorBrush(COLOR_WINDOW));
  const auto row = static_cast<int>(item.itemID);
  if (item.itemID != static_cast<UINT>(-1) && row < RowCount()) {
    // Subfolders sit one level below the current folder.
    const int indent = std::min(row, currentRow_ + 1) * (icons_.Size() * 3 / 4);
    const int height = item.rcItem.bottom - item.rcItem.top;
    const int left = item.rcItem.left + kGap + indent;
    icons_.Draw(dc, left, item.rcItem.top + (height - icons_.Size()) / 2, row <= currentRow_);
    const std::wstring name = Widen(NameOfRow(row));
    RECT text = item.rcItem;
    text.left = left + icons_.Size() + kGap;
    SIZE extent{};
    GetTextExtentPoint32W(dc, name.c_str(), static_cast<int>(name.size()), &extent);
    RECT mark = text;  // the highlight covers the name, not the icon
    mark.left -= kGap / 2;
    mark.right = std::min<LONG>(text.left + extent.cx + kGap / 2, item.rcItem.right);
    if (selected) FillRect(dc, &mark, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawTextW(dc, name.c_str(), static_cast<int>(name.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &mark);
  } else if (item.itemState & ODS_FOCUS) {
    DrawFocusRect(dc, &item.rcItem);
  }
}

std::string FolderList::Path() const {
  return currentRow_ >= 0 ? chain_[static_cast<std::size_t>(currentRow_)] : std::string();
}

void FolderList::SetPath(const std::string& folder) {
  // Everything that can fail happens before the list is touched. The chain
  // runs from the root down, the path absolute as the user gave it.
  std::vector<std::string> chain = folder.empty() ? std::vector<std::string>() : FolderAndAncestors(folder);
  if (chain.empty()) throw PathNotFound(folder);
  std::ranges::reverse(chain);
  const std::string& path = chain.back();
  std::shared_ptr<const FolderListing> listing = FolderListing::Read(path, recent_.Listings(), CaseFolded);
  if (!listing) throw PathNotFound(folder);
  recent_.Keep(listing);
  if (listing == listing_ && path == Path()) {  // the folder shown, as it was: nothing to refill
    Highlight(currentRow_);
    return;
  }
  currentRow_ = static_cast<int>(chain.size()) - 1;
  chain_ = std::move(chain);
  listing_ = std::move(listing);
  // Shown in one paint once the input is done, with what the input does
  // after opening the folder (an arrow's step, a letter's search). A list
  // not on the screen yet (the window at start) paints nothing meanwhile.
  if (!held_ && IsWindowVisible(hwnd_)) {
    held_ = true;
    HoldDrawing(hwnd_);
    PostMessageW(hwnd_, InputDoneMessage(), 0, 0);
  }
  SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
  SendMessageW(hwnd_, LB_SETCOUNT, static_cast<WPARAM>(RowCount()), 0);
  Highlight(currentRow_);
}

int FolderList::ListIndex() const { return NumberOf(HighlightedRow()); }

void FolderList::SetListIndex(int number) {
  const int row = RowOf(number);
  if (row < 0) throw InvalidPropertyValue();
  Highlight(row);
}

std::string FolderList::List(int number) const {
  const int row = RowOf(number);
  if (row < 0) return std::string();
  if (row <= currentRow_) return chain_[static_cast<std::size_t>(row)];
  std::string path = Path();
  if (!IsSeparator(path.back())) path += '\\';
  path += listing_->Name(static_cast<std::size_t>(row - currentRow_ - 1));
  return path;
}

int FolderList::ListCount() const { return currentRow_ >= 0 ? RowCount() - currentRow_ - 1 : 0; }

void FolderList::OnKeyDown(KeyDownHandler handler) { onKeyDown_ = std::move(handler); }

void FolderList::OnDblClick(std::function<void()> handler) { onDblClick_ = std::move(handler); }

bool FolderList::Filter(HWND control, UINT message, WPARAM w, LPARAM l, LRESULT& result) {
  if (message == InputDoneMessage()) {
    held_ = false;
    ResumeDrawing(control);
    result = 0;
    return true;
  }
  if (FilterKeyDown(control, message, w, l, onKeyDown_, result)) return true;
  switch (message) {
    case WM_CHAR:
      if (!TypeAhead::IsText(w)) return false;
      if (const auto seek = typeAhead_.TypeUnit(w, static_cast<DWORD>(GetMessageTime()))) SeekEntry(*seek);
      result = 0;
      return true;
    case WM_LBUTTONDOWN:
      // A click below the last entry keeps the highlight where it is.
      if (RowAt(control, {GET_X_LPARAM(l), GET_Y_LPARAM(l)}) >= 0) return false;
      ::SetFocus(control);
      result = 0;
      return true;
    case WM_LBUTTONDBLCLK:
      doubleClickOnRow_ = RowAt(control, {GET_X_LPARAM(l), GET_Y_LPARAM(l)}) >= 0;
      return false;
    default:
      return false;
  }
}

void FolderList::SeekEntry(const TypeAhead::Seek& seek) {
  const int rows = RowCount();
  if (rows == 0) return;
  const int highlighted = HighlightedRow();
  int start = std::max(highlighted, 0);
  if (seek.afterHighlighted && highlighted >= 0) start = start < rows - 1 ? start + 1 : 0;
  const int row = FirstRowStartingWith(Narrow(seek.text), start);
  if (row >= 0) Highlight(row);
}

int FolderList::FirstRowStartingWith(const std::string& text, int start) const {
  const auto chainRows = static_cast<int>(chain_.size());
  const std::string key = CaseFolded(text);
  const auto chainRowStarts = [&](int row) { return CaseFolded(NameOfRow(row)).starts_with(key); };
  // The subfolders that match are one run of the sorted names.
  const auto [from, to] = listing_->WithPrefix(text, CaseFolded);
  const int first = chainRows + static_cast<int>(from);
  const int last = chainRows + static_cast<int>(to);
  const auto firstFrom = [&](int begin) {
    for (int row = begin; row < chainRows; ++row)
      if (chainRowStarts(row)) return row;
    const int row = std::max(begin, first);
    return row < last ? row : -1;
  };
  const int found = firstFrom(start);
  return found >= 0 ? found : firstFrom(0);
}

std::string FolderList::NameOfRow(int row) const {
  const auto chainRows = static_cast<int>(chain_.size());
  if (row == 0) return chain_.front();
  if (row < chainRows) {
    const std::string& path = chain_[static_cast<std::size_t>(row)];
    return path.substr(path.find_last_of("\\/") + 1);
  }
  return std::string(listing_->Name(static_cast<std::size_t>(row - chainRows)));
}

int FolderList::RowCount() const {
  return static_cast<int>(chain_.size() + (listing_ ? listing_->Count() : 0));
}

int FolderList::RowOf(int number) const {
  const long long row = static_cast<long long>(number) + currentRow_ + 1;
  return row >= 0 && row < RowCount() ? static_cast<int>(row) : -1;
}

int FolderList::HighlightedRow() const {
  const LRESULT row = SendMessageW(hwnd_, LB_GETCURSEL, 0, 0);
  return row == LB_ERR ? -1 : static_cast<int>(row);
}

void FolderList::Highlight(int row) { SendMessageW(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(row), 0); }

}  // namespace voskel::win32
