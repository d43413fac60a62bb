/*
 * Works from what the list box reports at the time of the call and keeps no state.
 */
#include "platform/win32/RowAt.h"

namespace voskel::win32 {

int RowAt(HWND list, POINT client) {
  RECT area;
  GetClientRect(list, &area);
  const auto height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  // A height of 0 or LB_ERR stops here, before the division.
  if (!PtInRect(&area, client) || height <= 0) return -1;
  const auto top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
  const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  const int row = top + client.y / height;
  return row < count ? row : -1;
}

}  // namespace voskel::win32
