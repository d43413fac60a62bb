#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/FolderList.h"
#include "platform/FolderListing.h"
#include "platform/RecentListings.h"
#include "platform/win32/ControlOn.h"
#include "platform/win32/FolderIcons.h"
#include "platform/win32/MessageFilter.h"
#include "platform/win32/TypeAhead.h"

namespace voskel::win32 {

// The folder list on an owner-drawn Windows LISTBOX: from the drive's root
// down to the current folder (open-folder icons), then its subfolders
// (closed-folder icons), each indented by its depth; numbered as
// platform/FolderList.h says. The list holds no data (LBS_NODATA): Windows
// keeps the count and the highlight, the names stay in the folder's
// listing, so a folder of 100,000 subfolders costs no more to show than a
// small one. Hidden folders are those marked hidden or system. Reopening
// the folder shown, or one of those visited last, unchanged since it was
// read, reads nothing again (RecentListings). Typing a name's first letters
// highlights it (TypeAhead), found in the sorted names.
class FolderList final : public ControlOn<voskel::FolderList>, private MessageFilter {
 public:
  FolderList(HWND parent, int id, RECT place, HFONT font, DWORD state = WS_VISIBLE);
  ~FolderList() override;

  void Command(WORD notification) override;
  void Draw(const DRAWITEMSTRUCT& item) override;

  std::string Path() const override;
  void SetPath(const std::string& folder) override;
  int ListIndex() const override;
  void SetListIndex(int number) override;
  std::string List(int number) const override;
  int ListCount() const override;
  void OnKeyDown(KeyDownHandler handler) override;
  void OnDblClick(std::function<void()> handler) override;

 private:
  bool Filter(HWND control, UINT message, WPARAM w, LPARAM l, LRESULT& result) override;
  void SeekEntry(const TypeAhead::Seek& seek);
  // The first row from start on, wrapping round to the first row, whose
  // name starts with text, case ignored; -1 for none.
  int FirstRowStartingWith(const std::string& text, int start) const;
  // The name a row shows: the root's in full, the others' last part.
  std::string NameOfRow(int row) const;
  int RowCount() const;
  int RowOf(int number) const;
  int NumberOf(int row) const { return row - currentRow_ - 1; }
  int HighlightedRow() const;
  void Highlight(int row);
  void Open();

  FolderIcons icons_;
  std::vector<std::string> chain_;  // the root down to the current folder, full paths
  std::shared_ptr<const FolderListing> listing_;
  int currentRow_ = -1;  // row of the current folder
  RecentListings recent_;
  KeyDownHandler onKeyDown_;
  std::function<void()> onDblClick_;
  TypeAhead typeAhead_;
  bool doubleClickOnRow_ = false;  // the last double click hit an entry
  bool held_ = false;              // drawing held until the input is done
};

}  // namespace voskel::win32
