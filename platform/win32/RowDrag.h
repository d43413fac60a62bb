#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

namespace voskel::win32 {

// A row of an owner-drawn list box dragged to another place: pressed, then
// moved with the button held beyond the system's drag distance, then
// dropped. While it is dragged the selection stays on it, the list scrolls
// toward the pointer past either edge, and a line marks where the row would
// go; the list itself changes nothing, the handler is told (from, to).
class RowDrag {
 public:
  using Handler = std::function<void(std::int16_t from, std::int16_t to)>;

  void OnDropped(Handler handler) { handler_ = std::move(handler); }

  // For the list's message filter (MessageFilter.h): true when the message
  // is dealt with and result holds its answer.
  bool Filter(HWND list, UINT message, WPARAM w, LPARAM l, LRESULT& result);
  // Over a row as it is drawn: the line where the dragged row would go.
  void DrawMark(HDC dc, int row, const RECT& rect) const;

 private:
  // The row ends where it is dropped: on a row, at that row; below the
  // last row (or off the list), last.
  static int DropRow(HWND list, POINT at);
  void MarkDrop(HWND list, int row);
  void Stop(HWND list);

  Handler handler_;
  int from_ = -1;  // the row pressed, while the button is down
  POINT pressedAt_{};
  bool dragging_ = false;
  int dropRow_ = -1;  // marked, -1 for none
};

}  // namespace voskel::win32
