/*
 * Follows a list box's mouse messages from press to release and turns a completed drag into one
 * call of the handler. Filter notes the row at the press, and on later moves passes the row under
 * the pointer to MarkDrop, which invalidates the rows whose mark changes. DrawMark paints from the
 * same state when those rows are redrawn. Release and loss of capture both end in Stop, which
 * clears it.
 */
#include "platform/win32/RowDrag.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/win32/MessageFilter.h"
#include "platform/win32/RowAt.h"

namespace voskel::win32 {

bool RowDrag::Filter(HWND list, UINT message, WPARAM w, LPARAM l, LRESULT& result) {
  if (!handler_) return false;
  const POINT at{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
  switch (message) {
    case WM_LBUTTONDOWN:
      // The list selects the row pressed (and takes the mouse) as ever.
      result = PassOn(list, message, w, l);
      from_ = RowAt(list, at);
      pressedAt_ = at;
      dragging_ = false;
      return true;
    case WM_MOUSEMOVE:
      if (from_ < 0 || !(w & MK_LBUTTON)) return false;
      // Once set this stays set, so bringing the pointer back to where it was pressed does not end
      // the drag.
      dragging_ = dragging_ || std::abs(at.x - pressedAt_.x) > GetSystemMetrics(SM_CXDRAG) ||
                  std::abs(at.y - pressedAt_.y) > GetSystemMetrics(SM_CYDRAG);
      if (!dragging_) return false;
      SetCursor(LoadCursorW(nullptr, IDC_SIZENS));
      if (RECT area; GetClientRect(list, &area) && (at.y < area.top || at.y >= area.bottom)) {
        const auto top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
        SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(std::max(0, top + (at.y < area.top ? -1 : 1))),
                     0);
      }
      MarkDrop(list, DropRow(list, at));
      result = 0;
      return true;
    case WM_LBUTTONUP: {
      // Both are copied before Stop clears them; letting the mouse go also brings
      // WM_CAPTURECHANGED back into Filter, which calls Stop again.
      const int from = from_;
      const bool dropped = dragging_ && from >= 0;
      Stop(list);
      result = PassOn(list, message, w, l);  // lets the mouse go
      const int to = DropRow(list, at);
      if (dropped && to != from) handler_(static_cast<std::int16_t>(from), static_cast<std::int16_t>(to));
      return true;
    }
    case WM_CAPTURECHANGED:
      Stop(list);
      return false;
    default:
      return false;
  }
}

void RowDrag::DrawMark(HDC dc, int row, const RECT& rect) const {
  if (row != dropRow_ || row < 0) return;
  // Above the row when the dragged one moves up, below it when down.
  RECT line = rect;
  if (from_ > dropRow_) {
    line.bottom = line.top + 2;
  } else {
    line.top = line.bottom - 2;
  }
  FillRect(dc, &line, GetSysColorBrush(COLOR_WINDOWTEXT));
}

int RowDrag::DropRow(HWND list, POINT at) {
  const int row = RowAt(list, at);
  // In an empty list this gives -1.
  return row >= 0 ? row : static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)) - 1;
}

void RowDrag::MarkDrop(HWND list, int row) {
  if (row == from_) row = -1;
  if (row == dropRow_) return;
  for (const int changed : {dropRow_, row}) {
    RECT rect;
    if (changed >= 0 && SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(changed),
                                     reinterpret_cast<LPARAM>(&rect)) != LB_ERR) {
      InvalidateRect(list, &rect, FALSE);
    }
  }
  // InvalidateRect leaves the painting for a later WM_PAINT, so DrawMark finds the new row here.
  dropRow_ = row;
}

void RowDrag::Stop(HWND list) {
  MarkDrop(list, -1);
  from_ = -1;
  dragging_ = false;
}

}  // namespace voskel::win32
