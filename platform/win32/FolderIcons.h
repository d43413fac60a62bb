#pragma once

#include <windows.h>

namespace voskel::win32 {

// The small open and closed folder icons of the shell, as every folder
// tree on the system shows them; where the shell has none (a bare Wine
// prefix may lack them) a plain folder is drawn instead, so the open and
// the closed ones always look different.
class FolderIcons {
 public:
  FolderIcons();
  ~FolderIcons();
  FolderIcons(const FolderIcons&) = delete;
  FolderIcons& operator=(const FolderIcons&) = delete;

  // The icons' width and height in pixels.
  int Size() const { return size_; }
  // Draws a folder with its top-left corner at x, y.
  void Draw(HDC dc, int x, int y, bool open) const;

 private:
  int size_;
  HICON open_ = nullptr;
  HICON closed_ = nullptr;
};

}  // namespace voskel::win32
