/*
 * Loads the shell's two small folder icons once and draws them at the system's small icon size, or
 * paints a folder with GDI in their place. The constructor settles which for the object's whole
 * life, and Draw follows that choice.
 */
#include "platform/win32/FolderIcons.h"

#include <shellapi.h>

namespace voskel::win32 {
namespace {

HICON StockIcon(SHSTOCKICONID id) {
  SHSTOCKICONINFO info{};
  info.cbSize = sizeof info;
  return SHGetStockIconInfo(id, SHGSI_ICON | SHGSI_SMALLICON, &info) == S_OK ? info.hIcon : nullptr;
}

// A folder in two yellows: its back with a tab, and, when open, a front
// tilted away from it.
void DrawPlainFolder(HDC dc, int x, int y, int size, bool open) {
  // The shape lies on a 16 by 16 grid: size 16 gives unit 1, 20 still gives 1, and 32 gives 2. The
  // minimum of 1 keeps the shape from collapsing at smaller sizes.
  const int unit = size / 16 > 0 ? size / 16 : 1;
  HPEN pen = CreatePen(PS_SOLID, unit, RGB(0x80, 0x60, 0x10));
  HBRUSH back = CreateSolidBrush(RGB(0xE0, 0xB0, 0x40));
  HBRUSH front = CreateSolidBrush(RGB(0xFF, 0xE0, 0x80));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, back);
  const POINT body[] = {{x + unit, y + 3 * unit},       {x + 6 * unit, y + 3 * unit},
                        {x + 7 * unit, y + 4 * unit},   {x + 14 * unit, y + 4 * unit},
                        {x + 14 * unit, y + 13 * unit}, {x + unit, y + 13 * unit}};
  Polygon(dc, body, 6);
  SelectObject(dc, front);
  if (open) {
    const POINT lid[] = {{x + 3 * unit, y + 7 * unit},
                         {x + 15 * unit, y + 7 * unit},
                         {x + 13 * unit, y + 13 * unit},
                         {x + unit, y + 13 * unit}};
    Polygon(dc, lid, 4);
  } else {
    // Rectangle leaves out its right and bottom edges, so the extra 1 brings the front level with
    // the body's outline.
    Rectangle(dc, x + unit, y + 6 * unit, x + 14 * unit + 1, y + 13 * unit + 1);
  }
  // The old objects go back first, because a pen or brush must not be deleted while selected into
  // a device context.
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(front);
  DeleteObject(back);
  DeleteObject(pen);
}

}  // namespace

FolderIcons::FolderIcons()
    : size_(GetSystemMetrics(SM_CXSMICON)),
      open_(StockIcon(SIID_FOLDEROPEN)),
      closed_(StockIcon(SIID_FOLDER)) {
  // Both icons or neither: one shell icon beside a drawn folder would not match, and Draw can test
  // open_ alone.
  if (open_ == nullptr || closed_ == nullptr) {
    if (open_ != nullptr) DestroyIcon(open_);
    if (closed_ != nullptr) DestroyIcon(closed_);
    open_ = closed_ = nullptr;
  }
}

FolderIcons::~FolderIcons() {
  if (open_ != nullptr) DestroyIcon(open_);
  if (closed_ != nullptr) DestroyIcon(closed_);
}

void FolderIcons::Draw(HDC dc, int x, int y, bool open) const {
  if (open_ != nullptr) {
    DrawIconEx(dc, x, y, open ? open_ : closed_, size_, size_, 0, nullptr, DI_NORMAL);
  } else {
    DrawPlainFolder(dc, x, y, size_, open);
  }
}

}  // namespace voskel::win32
