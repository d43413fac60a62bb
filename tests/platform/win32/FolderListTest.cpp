#include <gtest/gtest.h>
#include <windows.h>
#include <windowsx.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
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

  explicit Tree(const std::filesystem::path& under = std::filesystem::temp_directory_path()) : temp(under) {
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
  explicit Win32FolderListTest(const std::filesystem::path& under = std::filesystem::temp_directory_path())
      : tree_(under), list_(host_.Handle(), 1, RECT{0, 0, 300, 300}, nullptr) {
    host_.Serve(list_);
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
  // A double click whose hand moves a little before the button comes up.
  void DoubleClick(LPARAM at) {
    const LPARAM moved = MAKELPARAM(GET_X_LPARAM(at), GET_Y_LPARAM(at) + 1);
    for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_MOUSEMOVE})
      SendMessageW(list_.Handle(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, at);
    SendMessageW(list_.Handle(), WM_LBUTTONUP, 0, moved);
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

// A folder opened is drawn once the input that opened it is done (with what
// that input did next, a key's step or search): then its scroll bar stands
// for every row, and the list draws again.
TEST_F(Win32FolderListTest, AnOpenedFolderIsDrawnOnceTheInputIsDone) {
  for (int i = 0; i < 60; ++i)
    ASSERT_TRUE(CreateDirectoryW(Widen(tree_.At("Gamma\\" + std::to_string(i))).c_str(), nullptr));
  ShowWindow(host_.Handle(), SW_SHOWNA);
  list_.SetPath(tree_.At("Gamma"));
  list_.SetListIndex(59);
  DispatchWaiting();
  EXPECT_EQ(VerticalRangeEnd(list_.Handle()), RowOf(59));
  EXPECT_EQ(list_.ListIndex(), 59);
}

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

namespace voskel::test {
namespace {

struct KeyCase {
  const char* name;
  UINT message;
  WPARAM key;
  std::vector<BYTE> held;  // modifier keys held down
  std::int16_t keyCode;
  std::int16_t shift;
};

class Win32FolderListKeyTest : public Win32FolderListTest, public ::testing::WithParamInterface<KeyCase> {
 protected:
  ~Win32FolderListKeyTest() override { Hold({}); }
  static void Hold(const std::vector<BYTE>& keys) {
    BYTE state[256] = {};
    for (BYTE key : keys) state[key] = 0x80;
    SetKeyboardState(state);
  }
};

// Every key but Tab and Shift+Tab reaches KeyDown with its virtual-key code
// and the modifiers held, a modifier counting as held while it goes down.
TEST_P(Win32FolderListKeyTest, ReachesKeyDownWithItsCodeAndShiftState) {
  const KeyCase& c = GetParam();
  std::vector<std::pair<std::int16_t, std::int16_t>> seen;
  list_.OnKeyDown([&](std::int16_t& KeyCode, std::int16_t& Shift) { seen.emplace_back(KeyCode, Shift); });
  Hold(c.held);
  SendMessageW(list_.Handle(), c.message, c.key, 1);
  const MSG asked{list_.Handle(), c.message, c.key, 1, 0, {}};
  const LRESULT wanted =
      SendMessageW(list_.Handle(), WM_GETDLGCODE, c.key, reinterpret_cast<LPARAM>(&asked)) & DLGC_WANTMESSAGE;
  if (c.keyCode == 0) {
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(wanted, 0) << "the dialog keeps Tab for the focus";
  } else {
    EXPECT_EQ(seen, (std::vector<std::pair<std::int16_t, std::int16_t>>{{c.keyCode, c.shift}}));
    EXPECT_NE(wanted, 0) << "the dialog lets the key through";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Win32FolderListKeyTest,
    ::testing::Values(KeyCase{"letter", WM_KEYDOWN, 'Q', {}, 'Q', 0},
                      KeyCase{"digit", WM_KEYDOWN, '5', {}, '5', 0},
                      KeyCase{"Enter", WM_KEYDOWN, VK_RETURN, {}, key::kReturn, 0},
                      KeyCase{"Esc", WM_KEYDOWN, VK_ESCAPE, {}, key::kEscape, 0},
                      KeyCase{"Delete", WM_KEYDOWN, VK_DELETE, {}, key::kDelete, 0},
                      KeyCase{"F5", WM_KEYDOWN, VK_F5, {}, 116, 0},
                      KeyCase{"Shift alone", WM_KEYDOWN, VK_SHIFT, {}, key::kShift, shift::kShift},
                      KeyCase{"Ctrl alone", WM_KEYDOWN, VK_CONTROL, {}, key::kControl, shift::kCtrl},
                      KeyCase{"Alt alone", WM_SYSKEYDOWN, VK_MENU, {}, key::kMenu, shift::kAlt},
                      KeyCase{"Shift+Down", WM_KEYDOWN, VK_DOWN, {VK_SHIFT}, key::kDown, shift::kShift},
                      KeyCase{"Ctrl+Alt+End",
                              WM_SYSKEYDOWN,
                              VK_END,
                              {VK_CONTROL, VK_MENU},
                              key::kEnd,
                              shift::kCtrl | shift::kAlt},
                      KeyCase{"Ctrl+Tab", WM_KEYDOWN, VK_TAB, {VK_CONTROL}, key::kTab, shift::kCtrl},
                      KeyCase{"Tab", WM_KEYDOWN, VK_TAB, {}, 0, 0},
                      KeyCase{"Shift+Tab", WM_KEYDOWN, VK_TAB, {VK_SHIFT}, 0, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) {
      std::string name;
      for (const char* c = info.param.name; *c != '\0'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

// The handler opens the highlighted entry on every key, as the window
// does; the list then acts on the key as it stands after the refill.
TEST_F(Win32FolderListTest, KeyDownRunsBeforeTheListActs) {
  std::vector<int> highlightSeen;
  list_.OnKeyDown([&](std::int16_t&, std::int16_t&) {
    highlightSeen.push_back(list_.ListIndex());
    list_.SetPath(HighlightedPath());
  });
  const auto press = [&](WPARAM key) { SendMessageW(list_.Handle(), WM_KEYDOWN, key, 1); };

  press(VK_DOWN);  // re-opens the root of the tree, then highlights "a"
  EXPECT_EQ(list_.Path(), tree_.root);
  EXPECT_EQ(HighlightedPath(), tree_.At("a"));

  press(VK_DOWN);  // opens "a", then highlights its first subfolder
  EXPECT_EQ(list_.Path(), tree_.At("a"));
  EXPECT_EQ(HighlightedPath(), tree_.At("a\\b"));

  press(VK_DOWN);
  press(VK_DOWN);  // "c" has no subfolders: the highlight stays on it
  EXPECT_EQ(list_.Path(), tree_.At("a\\b\\c"));
  EXPECT_EQ(list_.ListIndex(), -1);

  press(VK_UP);  // leaves "c" open and highlights its parent
  EXPECT_EQ(list_.Path(), tree_.At("a\\b\\c"));
  EXPECT_EQ(list_.ListIndex(), -2);

  press(VK_SHIFT);  // a modifier alone opens the highlighted entry too
  EXPECT_EQ(list_.Path(), tree_.At("a\\b"));

  EXPECT_EQ(highlightSeen, (std::vector<int>{-1, 0, 0, 0, -1, -2}));
}

// A key the handler discards moves nothing and types nothing.
TEST_F(Win32FolderListTest, ADiscardedKeyDoesNothingMore) {
  list_.OnKeyDown([](std::int16_t& KeyCode, std::int16_t&) { KeyCode = 0; });
  SendMessageW(list_.Handle(), WM_KEYDOWN, VK_DOWN, 1);
  PostMessageW(list_.Handle(), WM_CHAR, 'b', 1);  // as TranslateMessage would
  SendMessageW(list_.Handle(), WM_KEYDOWN, 'B', 1);
  DispatchWaiting();
  EXPECT_EQ(list_.ListIndex(), -1);
}

// The list's rows drawn as the window asks, into a bitmap.
class Drawing {
 public:
  Drawing(win32::NativeControl& control, int row, int width, int height)
      : dc_(CreateCompatibleDC(nullptr)),
        bitmap_(CreateBitmap(width, height, 1, 32, nullptr)),
        width_(width) {
    old_ = SelectObject(dc_, bitmap_);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTBOX;
    item.itemID = static_cast<UINT>(row);
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = control.Handle();
    item.hDC = dc_;
    item.rcItem = RECT{0, 0, width, height};
    control.Draw(item);
  }
  ~Drawing() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  // The columns from the first one drawn on over width, as colours.
  std::vector<COLORREF> FromFirstDrawn(int width, int height) const {
    const COLORREF background = GetPixel(dc_, width_ - 1, height / 2);
    int x = 0;
    for (bool drawn = false; x < width_ && !drawn; drawn || ++x)
      for (int y = 0; y < height && !drawn; ++y) drawn = GetPixel(dc_, x, y) != background;
    std::vector<COLORREF> pixels;
    for (int column = x; column < x + width && column < width_; ++column)
      for (int y = 0; y < height; ++y) pixels.push_back(GetPixel(dc_, column, y));
    return pixels;
  }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
  int width_;
};

// The folders of the path (open) and the subfolders (closed) look different.
TEST_F(Win32FolderListTest, OpenAndClosedFoldersLookDifferent) {
  const auto height = static_cast<int>(SendMessageW(list_.Handle(), LB_GETITEMHEIGHT, 0, 0));
  const int icon = GetSystemMetrics(SM_CXSMICON);
  const Drawing root(list_, 0, 300, height);
  const Drawing subfolder(list_, RowOf(0), 300, height);
  EXPECT_NE(root.FromFirstDrawn(icon, height), subfolder.FromFirstDrawn(icon, height));
}

struct TypingCase {
  const char* name;
  std::wstring typed;
  std::string from;      // the entry highlighted first; "" the current folder
  std::string expected;  // the entry highlighted then, under the root; "C:" the drive's root
};

// The tree lies right under the drive's root, so that every entry of the
// list is known: the root, the tree's own folder, its subfolders.
class Win32FolderListTypingTest : public Win32FolderListTest,
                                  public ::testing::WithParamInterface<TypingCase> {
 protected:
  Win32FolderListTypingTest() : Win32FolderListTest("C:\\") {}
};

// Letters typed together seek a name that starts with them, as a list view
// of Qt 6 does (one letter typed again seeks it doubled); the search wraps
// round past the last entry to the root.
TEST_P(Win32FolderListTypingTest, HighlightsTheNextEntryStartingWithTheLetters) {
  const TypingCase& c = GetParam();
  if (!c.from.empty()) {
    for (int number = 0; number < list_.ListCount(); ++number)
      if (list_.List(number) == tree_.At(c.from)) list_.SetListIndex(number);
  }
  for (wchar_t typed : c.typed) SendMessageW(list_.Handle(), WM_CHAR, typed, 1);
  EXPECT_EQ(HighlightedPath(), c.expected == "C:" ? std::string("C:\\") : tree_.At(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Typing, Win32FolderListTypingTest,
    ::testing::Values(TypingCase{"OneLetter", L"b", "", "beta"},
                      TypingCase{"LettersTogetherCaseIgnored", L"AL", "", "Alpha"},
                      TypingCase{"OneLetterAgainFindsNoDoubledLetter", L"bb", "", "beta"},

                      TypingCase{"WrappingRound", L"a", "Gamma", "a"},
                      TypingCase{"FromTheEntryItselfOnward", L"ga", "Bravo", "Gamma"},
                      TypingCase{"TheRoot", L"c", "", "C:"},
                      TypingCase{"NotPlainAscii", L"\u65E5", "", "\xE6\x97\xA5\xE6\x9C\xAC"},
                      TypingCase{"NothingFound", L"zq", "Bravo", "Bravo"}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace voskel::test
