#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "platform/FolderList.h"
#include "platform/win32/NativeControl.h"

namespace voskel::win32 {

// The folder list on an owner-drawn Windows LISTBOX: from the drive's root
// down to the current folder (open-folder icons), then its subfolders
// (closed-folder icons), each indented by its depth; numbered as
// platform/FolderList.h says.
class FolderList final : public voskel::FolderList, public NativeControl {
 public:
  FolderList(HWND parent, int id, RECT place, HFONT font);
  ~FolderList() override;
  FolderList(const FolderList&) = delete;
  FolderList& operator=(const FolderList&) = delete;

  HWND Handle() const override;
  void Command(WORD notification) override;
  void Draw(const DRAWITEMSTRUCT& item) override;

  bool Enabled() const override;
  void SetEnabled(bool enabled) override;
  bool Visible() const override;
  void SetVisible(bool visible) override;
  void SetFocus() override;
  bool HasFocus() const override;
  void SetAccessibleName(const std::string& name) override;

  std::string Path() const override;
  void SetPath(const std::string& folder) override;
  int ListIndex() const override;
  void SetListIndex(int number) override;
  std::string List(int number) const override;
  int ListCount() const override;
  void OnKeyDown(KeyDownHandler handler) override;
  void OnDblClick(std::function<void()> handler) override;

 private:
  HWND hwnd_;
};

}  // namespace voskel::win32
