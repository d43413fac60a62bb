#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Failure.h"
#include "platform/KeyCodes.h"
#include "platform/win32/FolderList.h"
#include "platform/windows/WideText.h"
#include "tests/platform/win32/HostWindow.h"
#include "tests/support/TempFolder.h"

namespace voskel::test {
namespace {

// The folders under the root: .dot, marked (hidden), system (system),
// a\b\c, Alpha\One, Alpha\Two, beta, Bravo, Gamma, 日本; and file.txt.
struct Tree {
  TempFolder temp;
  std::string root = temp.Str();

  Tree() {
    for (const char* folder : {"Gamma", "beta", "Bravo", "Alpha", "Alpha\\Two", "Alpha\\One", ".dot", "a",
                               "a\\b", "a\\b\\c", "marked", "system", "\xE6\x97\xA5\xE6\x9C\xAC"}) {
      // By its UTF-8 name: a std::filesystem path would take it in the ANSI code page.
      EXPECT_TRUE(CreateDirectoryW(Widen(At(folder)).c_str(), nullptr)) << folder;
    }
    SetFileAttributesW(Widen(At("marked")).c_str(), FILE_ATTRIBUTE_HIDDEN);
    SetFileAttributesW(Widen(At("system")).c_str(), FILE_ATTRIBUTE_SYSTEM);
    WriteBytes(temp / "file.txt", "not a folder\n");
  }

  std::string At(const std::string& relative) const {
    return relative.empty() ? root : root + "\\" + relative;
  }
};

// What the list shows, as its interface tells it.
struct Snapshot {
  std::string path;
  int listIndex;
  std::vector<std::string> entries;  // from the root down to the last subfolder
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot Take(const voskel::FolderList& list) {
  Snapshot shot{list.Path(), list.ListIndex(), {}};
  int above = -1;
  while (!list.List(above - 1).empty()) --above;
  for (int number = above; !list.List(number).empty(); ++number) shot.entries.push_back(list.List(number));
  return shot;
}

// current and the folders above it, nearest first.
std::vector<std::string> Chain(const std::string& current) {
  std::vector<std::string> chain{current};
  while (chain.back().size() > 3) chain.push_back(chain.back().substr(0, chain.back().find_last_of('\\')));
  if (chain.back().size() == 2) chain.back() += '\\';
  return chain;
}

class Win32FolderListTest : public ::testing::Test {
 protected:
  Win32FolderListTest() : list_(host_.Handle(), 1, RECT{0, 0, 300, 300}, nullptr) {
    list_.SetPath(tree_.root);
  }

  // The row of an entry by its number, and the middle of that row.
  int RowOf(int number) const { return number + static_cast<int>(Chain(list_.Path()).size()); }
  LPARAM MiddleOf(int number) const {
    RECT row{};
    SendMessageW(list_.Handle(), LB_GETITEMRECT, static_cast<WPARAM>(RowOf(number)),
                 reinterpret_cast<LPARAM>(&row));
    return MAKELPARAM((row.left + row.right) / 2, (row.top + row.bottom) / 2);
  }
  void DoubleClick(LPARAM at) {
    for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
      SendMessageW(list_.Handle(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, at);
  }
  LPARAM BelowTheLastEntry() const {
    RECT area{};
    GetClientRect(list_.Handle(), &area);
    return MAKELPARAM(area.right / 2, area.bottom - 2);
  }
  int Highlighted() const { return list_.ListIndex(); }
  std::string HighlightedPath() const { return list_.List(list_.ListIndex()); }

  Tree tree_;
  HostWindow host_;
  win32::FolderList list_;
};

struct EntriesCase {
  std::string folder;
  std::string current;
  std::vector<std::string> subfolders;
  friend void PrintTo(const EntriesCase& c, std::ostream* out) { *out << '"' << c.folder << '"'; }
};

class Win32FolderListEntriesTest : public Win32FolderListTest,
                                   public ::testing::WithParamInterface<EntriesCase> {};

// The root, each folder down to the current one (-2, -3 ... upward, -1 the
// current one, highlighted), then its visible subfolders from 0, sorted
// with case ignored.
TEST_P(Win32FolderListEntriesTest, NumberedFromTheCurrentFolder) {
  const EntriesCase& c = GetParam();
  list_.SetPath(tree_.At(c.folder));
  const std::string current = tree_.At(c.current);
  EXPECT_EQ(list_.Path(), current);
  EXPECT_EQ(list_.ListIndex(), -1);
  const std::vector<std::string> chain = Chain(current);
  for (std::size_t up = 0; up < chain.size(); ++up)
    EXPECT_EQ(list_.List(-1 - static_cast<int>(up)), chain[up]);
  EXPECT_EQ(list_.List(-1 - static_cast<int>(chain.size())), "");
  ASSERT_EQ(list_.ListCount(), static_cast<int>(c.subfolders.size()));
  for (std::size_t i = 0; i < c.subfolders.size(); ++i)
    EXPECT_EQ(list_.List(static_cast<int>(i)), current + "\\" + c.subfolders[i]);
  EXPECT_EQ(list_.List(list_.ListCount()), "");
  EXPECT_EQ(SendMessageW(list_.Handle(), LB_GETCOUNT, 0, 0),
            static_cast<LRESULT>(chain.size() + c.subfolders.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, Win32FolderListEntriesTest,
    ::testing::Values(
        EntriesCase{"", "", {"a", "Alpha", "beta", "Bravo", "Gamma", "\xE6\x97\xA5\xE6\x9C\xAC"}},
        EntriesCase{"a", "a", {"b"}}, EntriesCase{"a\\b\\c", "a\\b\\c", {}},
        EntriesCase{"a\\.\\b\\..\\b\\", "a\\b", {"c"}}, EntriesCase{"a/b", "a\\b", {"c"}},
        EntriesCase{"\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5\xE6\x9C\xAC", {}}));

TEST_F(Win32FolderListTest, TheRootIsItsOwnChain) {
  const std::string root = tree_.root.substr(0, 3);
  list_.SetPath(root);
  EXPECT_EQ(list_.Path(), root);
  EXPECT_EQ(list_.List(-1), root);
  EXPECT_EQ(list_.List(-2), "");
  if (list_.ListCount() > 0) {
    EXPECT_EQ(list_.List(0).find('\\'), 2u);
  }
}

class Win32FolderListFailureTest : public Win32FolderListTest,
                                   public ::testing::WithParamInterface<std::string> {};

TEST_P(Win32FolderListFailureTest, AFolderThatCannotBeOpenedFailsWith76AndChangesNothing) {
  const std::string& folder = GetParam();
  list_.SetListIndex(1);
  if (folder == "Gamma") RemoveDirectoryW(Widen(tree_.At("Gamma")).c_str());  // removed after it was listed
  const Snapshot before = Take(list_);
  const std::string target = folder.empty() ? std::string() : tree_.At(folder);
  try {
    list_.SetPath(target);
    ADD_FAILURE() << "the folder opened";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Number(), 76);
    EXPECT_NE(failure.Description().find(target), std::string::npos);
  }
  EXPECT_EQ(Take(list_), before);
}

INSTANTIATE_TEST_SUITE_P(Folders, Win32FolderListFailureTest,
                         ::testing::Values("nowhere", "file.txt", "file.txt\\x", "Gamma", "", "a?b",
                                           "a\\b\\c\\x"));

TEST_F(Win32FolderListTest, ListIndexOutsideTheEntriesIsRejected) {
  list_.SetPath(tree_.At("a"));
  for (int number : {1, -1 - static_cast<int>(Chain(list_.Path()).size())}) {
    EXPECT_THROW(list_.SetListIndex(number), Failure);
  }
  EXPECT_EQ(list_.ListIndex(), -1);
  list_.SetListIndex(0);
  EXPECT_EQ(HighlightedPath(), tree_.At("a\\b"));
}

TEST_F(Win32FolderListTest, ASingleClickHighlightsAndBelowTheLastEntryKeepsTheHighlight) {
  SendMessageW(list_.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MiddleOf(1));
  SendMessageW(list_.Handle(), WM_LBUTTONUP, 0, MiddleOf(1));
  EXPECT_EQ(HighlightedPath(), tree_.At("Alpha"));
  EXPECT_EQ(list_.Path(), tree_.root);

  list_.SetPath(tree_.At("a\\b\\c"));  // no subfolders: the list ends high up
  SendMessageW(list_.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, BelowTheLastEntry());
  SendMessageW(list_.Handle(), WM_LBUTTONUP, 0, BelowTheLastEntry());
  EXPECT_EQ(list_.ListIndex(), -1);
}

TEST_F(Win32FolderListTest, ADoubleClickOpensTheEntryUnlessAHandlerTakesIt) {
  DoubleClick(MiddleOf(1));
  EXPECT_EQ(list_.Path(), tree_.At("Alpha"));
  EXPECT_EQ(list_.ListIndex(), -1);

  DoubleClick(BelowTheLastEntry());  // nothing there to open
  EXPECT_EQ(list_.Path(), tree_.At("Alpha"));

  std::vector<std::string> asked;
  list_.OnDblClick([&] { asked.push_back(HighlightedPath()); });
  DoubleClick(MiddleOf(0));
  EXPECT_EQ(asked, std::vector<std::string>{tree_.At("Alpha\\One")});
  EXPECT_EQ(list_.Path(), tree_.At("Alpha"));
}

}  // namespace
}  // namespace voskel::test
