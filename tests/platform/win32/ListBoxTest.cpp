#include <gtest/gtest.h>
#include <windowsx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Failure.h"
#include "platform/KeyCodes.h"
#include "platform/win32/ContextMenu.h"
#include "platform/win32/ListBox.h"
#include "tests/platform/win32/HostWindow.h"

namespace voskel::test {
namespace {

class Win32ListBoxTest : public ::testing::Test {
 protected:
  Win32ListBoxTest() : list_(host_.Handle(), 1, RECT{10, 10, 200, 200}, nullptr) {
    host_.Serve(list_);
    list_.OnClick([this] { ++clicks_; });
  }
  int FailureOf(const std::function<void()>& change) {
    try {
      change();
    } catch (const Failure& f) {
      return f.Number();
    }
    return 0;
  }
  void AddRows(int count) {
    for (int i = 0; i < count; ++i) list_.AddItem("row " + std::to_string(i));
  }
  // The middle of a row, in the list's client area.
  LPARAM MiddleOf(int row) const {
    RECT rect{};
    SendMessageW(list_.Handle(), LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
    return MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  }
  LPARAM BelowTheLastRow() const {
    RECT area{};
    GetClientRect(list_.Handle(), &area);
    return MAKELPARAM(area.right / 2, area.bottom - 2);
  }
  void Send(UINT message, WPARAM w, LPARAM at) { SendMessageW(list_.Handle(), message, w, at); }
  void Click(LPARAM at) {
    Send(WM_LBUTTONDOWN, MK_LBUTTON, at);
    Send(WM_LBUTTONUP, 0, at);
  }

  HostWindow host_;
  win32::ListBox list_;
  int clicks_ = 0;
};

TEST_F(Win32ListBoxTest, RowsGoWhereTheyAreAddedAndTheSelectionFollowsItsRow) {
  list_.AddItem("b");
  list_.AddItem("d");
  list_.SetListIndex(1);  // "d"
  list_.AddItem("a", 0);
  list_.AddItem("c", 2);
  EXPECT_EQ(list_.ListCount(), 4);
  EXPECT_EQ(list_.List(0) + list_.List(1) + list_.List(2) + list_.List(3), "abcd");
  EXPECT_EQ(list_.ListIndex(), 3);
  list_.RemoveItem(0);
  EXPECT_EQ(list_.ListIndex(), 2);
  EXPECT_EQ(list_.SetList(2, "D"), "d");
  EXPECT_EQ(list_.ListIndex(), 2);
  EXPECT_EQ(clicks_, 1);  // only SetListIndex raised Click
}

TEST_F(Win32ListBoxTest, RemovingTheSelectedRowLeavesNoSelectionQuietly) {
  list_.AddItem("a");
  list_.AddItem("b");
  list_.SetListIndex(0);
  list_.RemoveItem(0);
  EXPECT_EQ(list_.ListIndex(), -1);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(Win32ListBoxTest, SelectionsFromCodeAndFromTheKeyboardRaiseClickOnce) {
  list_.AddItem("a");
  list_.AddItem("b");
  list_.SetListIndex(0);
  EXPECT_EQ(clicks_, 1);
  list_.SetListIndex(-1);
  EXPECT_EQ(clicks_, 2);
  list_.SetFocus();
  list_.SetListIndex(0);
  SendMessageW(list_.Handle(), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(list_.ListIndex(), 1);
  EXPECT_EQ(clicks_, 4);
}

TEST_F(Win32ListBoxTest, PositionsOutsideTheListFailAndChangeNothing) {
  list_.AddItem("a");
  EXPECT_EQ(FailureOf([&] { list_.AddItem("x", 2); }), 5);
  EXPECT_EQ(FailureOf([&] { list_.AddItem("x", -1); }), 5);
  EXPECT_EQ(FailureOf([&] { list_.RemoveItem(1); }), 5);
  EXPECT_EQ(FailureOf([&] { list_.SetList(1, "x"); }), 5);
  EXPECT_EQ(FailureOf([&] { list_.SetListIndex(1); }), 380);
  EXPECT_EQ(list_.List(1), "");
  EXPECT_EQ(list_.ListCount(), 1);
  EXPECT_EQ(clicks_, 0);
}

TEST_F(Win32ListBoxTest, HoldsTheLargestListAndKeepsItsEnds) {
  for (int i = 0; i < 32767; ++i) list_.AddItem("row " + std::to_string(i));
  EXPECT_EQ(FailureOf([&] { list_.AddItem("one too many"); }), 5);
  list_.SetListIndex(32766);
  EXPECT_EQ(list_.ListIndex(), 32766);
  EXPECT_EQ(list_.List(32766), "row 32766");
  EXPECT_EQ(SendMessageW(list_.Handle(), LB_GETCOUNT, 0, 0), 32767);
}

// Many rows changed within one message are drawn once it is done: the
// scroll bar then stands for every row, and the next change draws again.
TEST_F(Win32ListBoxTest, ABurstOfRowsIsShownWhenItsMessageIsDone) {
  ShowWindow(host_.Handle(), SW_SHOWNA);
  AddRows(200);
  list_.RemoveItem(0);
  DispatchWaiting();
  EXPECT_EQ(VerticalRangeEnd(list_.Handle()), 198);
  UpdateWindow(list_.Handle());
  list_.AddItem("row 200", 0);
  EXPECT_TRUE(GetUpdateRect(list_.Handle(), nullptr, FALSE));
  EXPECT_EQ(list_.List(0) + "|" + list_.List(199), "row 200|row 199");
}

TEST_F(Win32ListBoxTest, AClickRaisesClickOnceAndBelowTheLastRowNothing) {
  AddRows(3);
  Click(MiddleOf(1));
  EXPECT_EQ(list_.ListIndex(), 1);
  EXPECT_EQ(clicks_, 1);
  Click(MiddleOf(1));  // the same row again: no new selection
  EXPECT_EQ(clicks_, 1);
  Click(BelowTheLastRow());
  EXPECT_EQ(list_.ListIndex(), 1);
  EXPECT_EQ(clicks_, 1);
}

// KeyDown sees each key before the list acts on it and can discard it;
// Tab stays with the window's tab order.
TEST_F(Win32ListBoxTest, KeyDownSeesTheKeyFirstAndCanDiscardIt) {
  AddRows(3);
  list_.SetListIndex(0);
  std::vector<std::int16_t> seen;
  bool discard = true;
  list_.OnKeyDown([&](std::int16_t& KeyCode, std::int16_t&) {
    seen.push_back(KeyCode);
    if (discard) KeyCode = 0;
  });
  Send(WM_KEYDOWN, VK_DOWN, 1);
  EXPECT_EQ(list_.ListIndex(), 0);
  discard = false;
  Send(WM_KEYDOWN, VK_DOWN, 1);
  EXPECT_EQ(list_.ListIndex(), 1);
  Send(WM_KEYDOWN, VK_TAB, 1);
  EXPECT_EQ(seen, (std::vector<std::int16_t>{key::kDown, key::kDown}));
  EXPECT_EQ(clicks_, 2);  // SetListIndex, then the Down let through
}

// With nothing selected the arrow keys start at the first row, wherever
// Windows' caret was left.
TEST_F(Win32ListBoxTest, ArrowsWithNothingSelectedSelectTheFirstRow) {
  AddRows(3);
  for (WPARAM key : {VK_DOWN, VK_UP, VK_NEXT, VK_PRIOR}) {
    list_.SetListIndex(2);
    list_.SetListIndex(-1);
    clicks_ = 0;
    Send(WM_KEYDOWN, key, 1);
    EXPECT_EQ(list_.ListIndex(), 0) << key;
    EXPECT_EQ(clicks_, 1) << key;
  }
}

struct TypingCase {
  const char* name;
  int selected;
  std::wstring typed;  // together
  int expected;
  int clicks;  // one for each row selected on the way
};

class Win32ListBoxTypingTest : public Win32ListBoxTest, public ::testing::WithParamInterface<TypingCase> {};

// Typing the first letters of a row selects it, as in the Linux list:
// letters together, case ignored, from the row after the selected one,
// wrapping round; a Click each time the selection changes.
TEST_P(Win32ListBoxTypingTest, SelectsTheNextRowStartingWithTheLetters) {
  for (const char* text : {"apple", "Banana", "berry", "\xE3\x81\x82\xE3\x81\x84", "cherry"})
    list_.AddItem(text);
  list_.SetListIndex(static_cast<std::int16_t>(GetParam().selected));
  clicks_ = 0;
  for (wchar_t c : GetParam().typed) Send(WM_CHAR, c, 1);
  EXPECT_EQ(list_.ListIndex(), GetParam().expected);
  EXPECT_EQ(clicks_, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Typing, Win32ListBoxTypingTest,
                         ::testing::Values(TypingCase{"OneLetter", 0, L"b", 1, 1},
                                           TypingCase{"LettersTogetherCaseIgnored", 0, L"BE", 2, 2},
                                           TypingCase{"NothingSelected", -1, L"a", 0, 1},
                                           TypingCase{"WrappingRound", 4, L"a", 0, 1},
                                           TypingCase{"NotPlainAscii", 0, L"\u3042", 3, 1},
                                           TypingCase{"NothingFound", 2, L"z", 2, 0}),
                         [](const ::testing::TestParamInfo<TypingCase>& info) { return info.param.name; });

TEST(Win32ContextMenuTest, HoldsTheCommandsAsTheyStandWhenItOpens) {
  int asked = 0;
  const std::vector<MenuCommand> commands{
      {"\xE5\x89\x8A\xE9\x99\xA4", "Delete", [&] { return ++asked > 0; }, [] {}},
      {"", "", nullptr, nullptr},
      {"Up", "",
       [&] {
         ++asked;
         return false;
       },
       [] {}},
      {"Down", "Ctrl+Down", nullptr, [] {}}};
  HMENU menu = win32::BuildMenu(commands);
  EXPECT_EQ(asked, 2);
  ASSERT_EQ(GetMenuItemCount(menu), 4);
  const auto text = [&](UINT position) {
    wchar_t buffer[64] = {};
    GetMenuStringW(menu, position, buffer, 64, MF_BYPOSITION);
    return std::wstring(buffer);
  };
  EXPECT_EQ(text(0), L"\u524A\u9664\tDelete");
  EXPECT_EQ(text(3), L"Down\tCtrl+Down");
  EXPECT_TRUE(GetMenuState(menu, 1, MF_BYPOSITION) & MF_SEPARATOR);
  EXPECT_FALSE(GetMenuState(menu, 0, MF_BYPOSITION) & MF_GRAYED);
  EXPECT_TRUE(GetMenuState(menu, 2, MF_BYPOSITION) & MF_GRAYED);
  EXPECT_EQ(GetMenuItemID(menu, 3), 4u);
  DestroyMenu(menu);
}

struct MenuCase {
  const char* name;
  std::vector<std::pair<UINT, WPARAM>> keys;  // none: the right button on the last row
  bool shiftHeld;
};

class Win32ListBoxMenuTest : public Win32ListBoxTest, public ::testing::WithParamInterface<MenuCase> {
 protected:
  ~Win32ListBoxMenuTest() override {
    const BYTE none[256] = {};
    SetKeyboardState(const_cast<BYTE*>(none));
  }
};

// The right button (which first selects the row under the pointer), the
// menu key and Shift+F10 open the menu; the command chosen (here from the
// keyboard) runs.
TEST_P(Win32ListBoxMenuTest, OpensAndRunsTheCommandChosen) {
  const MenuCase& c = GetParam();
  AddRows(3);
  std::vector<std::string> ran;
  list_.SetMenu(
      {{"First", "", nullptr, [&] { ran.push_back("first on " + std::to_string(list_.ListIndex())); }},
       {"Second", "", nullptr, [&] { ran.push_back("second"); }}});
  if (!c.keys.empty()) list_.SetListIndex(2);
  // Read by the menu's own loop once it is open.
  for (WPARAM key : {VK_DOWN, VK_RETURN}) {
    PostMessageW(list_.Handle(), WM_KEYDOWN, key, 1);
    PostMessageW(list_.Handle(), WM_KEYUP, key, 0xC0000001);
  }
  BYTE state[256] = {};
  if (c.shiftHeld) state[VK_SHIFT] = 0x80;
  SetKeyboardState(state);
  if (c.keys.empty()) {
    Send(WM_RBUTTONDOWN, MK_RBUTTON, MiddleOf(2));
    Send(WM_RBUTTONUP, 0, MiddleOf(2));
  }
  for (const auto& [message, key] : c.keys) Send(message, key, message == WM_KEYUP ? 0xC0000001 : 1);
  EXPECT_EQ(ran, std::vector<std::string>{"first on 2"});
  EXPECT_EQ(clicks_, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Openings, Win32ListBoxMenuTest,
    ::testing::Values(MenuCase{"RightButton", {}, false},
                      MenuCase{"MenuKey", {{WM_KEYDOWN, VK_APPS}, {WM_KEYUP, VK_APPS}}, false},
                      MenuCase{"ShiftF10", {{WM_SYSKEYDOWN, VK_F10}, {WM_SYSKEYUP, VK_F10}}, true}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return info.param.name; });

struct DragCase {
  const char* name;
  int from;
  std::optional<int> over;  // the row the button comes up on; none: below the last row
  int dy;                   // pixels moved off the middle of that row
  std::optional<std::pair<int, int>> dragged;
};

class Win32ListBoxDragTest : public Win32ListBoxTest, public ::testing::WithParamInterface<DragCase> {};

// A row dropped on another ends at that row, dropped below the last row
// ends last; the list itself changes nothing, and a press that hardly moves
// is a click.
TEST_P(Win32ListBoxDragTest, ReportsWhereTheRowIsDropped) {
  const DragCase& c = GetParam();
  AddRows(4);
  std::vector<std::pair<int, int>> dragged;
  list_.OnDragRow([&](std::int16_t from, std::int16_t to) { dragged.emplace_back(from, to); });
  const LPARAM press = MiddleOf(c.from);
  const LPARAM target = c.over ? MiddleOf(*c.over) : BelowTheLastRow();
  const LPARAM drop = MAKELPARAM(GET_X_LPARAM(target), GET_Y_LPARAM(target) + c.dy);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, press);
  Send(WM_MOUSEMOVE, MK_LBUTTON, drop);
  Send(WM_LBUTTONUP, 0, drop);
  using Drags = std::vector<std::pair<int, int>>;
  EXPECT_EQ(dragged, c.dragged ? Drags{*c.dragged} : Drags{});
  EXPECT_EQ(list_.ListIndex(), c.from);
  EXPECT_EQ(list_.List(c.from), "row " + std::to_string(c.from));
  EXPECT_EQ(clicks_, 1);
}

// A long list scrolls toward a row dragged past its edge, so the row can
// be dropped on one out of sight at first.
TEST_F(Win32ListBoxTest, DraggingPastTheBottomEdgeScrollsTheList) {
  AddRows(100);
  std::vector<std::pair<int, int>> dragged;
  list_.OnDragRow([&](std::int16_t from, std::int16_t to) { dragged.emplace_back(from, to); });
  RECT area{};
  GetClientRect(list_.Handle(), &area);
  const LPARAM below = MAKELPARAM(area.right / 2, area.bottom + 5);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, MiddleOf(0));
  for (int i = 0; i < 20; ++i) Send(WM_MOUSEMOVE, MK_LBUTTON, below);
  EXPECT_EQ(SendMessageW(list_.Handle(), LB_GETTOPINDEX, 0, 0), 20);
  const LPARAM bottomRow = MAKELPARAM(area.right / 2, area.bottom - 2);
  Send(WM_MOUSEMOVE, MK_LBUTTON, bottomRow);
  Send(WM_LBUTTONUP, 0, bottomRow);
  const auto rowHeight = static_cast<int>(SendMessageW(list_.Handle(), LB_GETITEMHEIGHT, 0, 0));
  EXPECT_EQ(dragged, (std::vector<std::pair<int, int>>{{0, 20 + (area.bottom - 2) / rowHeight}}));
}

INSTANTIATE_TEST_SUITE_P(Drags, Win32ListBoxDragTest,
                         ::testing::Values(DragCase{"Down", 0, 2, 0, std::pair{0, 2}},
                                           DragCase{"Up", 3, 1, 0, std::pair{3, 1}},
                                           DragCase{"BelowTheLastRow", 1, std::nullopt, 0, std::pair{1, 3}},
                                           DragCase{"BackOntoItself", 2, 2, 3, std::nullopt},
                                           DragCase{"HardlyMoved", 1, 1, 1, std::nullopt}),
                         [](const ::testing::TestParamInfo<DragCase>& info) { return info.param.name; });

}  // namespace
}  // namespace voskel::test
