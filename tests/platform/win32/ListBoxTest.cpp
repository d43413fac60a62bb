#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/Failure.h"
#include "platform/win32/ListBox.h"
#include "tests/platform/win32/HostWindow.h"

namespace voskel::test {
namespace {

class Win32ListBoxTest : public ::testing::Test {
 protected:
  Win32ListBoxTest() : list_(host_.Handle(), 1, RECT{10, 10, 200, 200}, nullptr) {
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

TEST_F(Win32ListBoxTest, KeyDownRunsBeforeTheListActsAndMayDiscardTheKey) {
  list_.AddItem("a");
  list_.AddItem("b");
  list_.SetListIndex(0);
  std::vector<std::int16_t> seen;
  list_.OnKeyDown([&](std::int16_t& KeyCode, std::int16_t&) {
    seen.push_back(KeyCode);
    if (KeyCode == VK_DOWN) KeyCode = 0;
  });
  SendMessageW(list_.Handle(), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(list_.ListIndex(), 0);
  SendMessageW(list_.Handle(), WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(seen, (std::vector<std::int16_t>{VK_DOWN, VK_DELETE}));
}

TEST_F(Win32ListBoxTest, AClickBelowTheLastRowChangesNothing) {
  list_.AddItem("a");
  list_.AddItem("b");
  list_.SetListIndex(0);
  RECT row;
  SendMessageW(list_.Handle(), LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
  const LPARAM below = MAKELPARAM(row.left + 5, row.bottom + 5);
  SendMessageW(list_.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, below);
  SendMessageW(list_.Handle(), WM_LBUTTONUP, 0, below);
  EXPECT_EQ(list_.ListIndex(), 0);
  EXPECT_EQ(clicks_, 1);
}

// A row pressed on and moved further than a click is reported where it is
// dropped: on a row, at that row; below the last row, last. The list itself
// changes nothing, and a click is no drag.
TEST_F(Win32ListBoxTest, ADraggedRowIsReportedWhereItIsDropped) {
  for (const char* row : {"a", "b", "c"}) list_.AddItem(row);
  std::vector<std::pair<int, int>> dragged;
  list_.OnDragRow([&](std::int16_t from, std::int16_t to) { dragged.emplace_back(from, to); });
  const auto middleOf = [this](int row) {
    RECT box;
    SendMessageW(list_.Handle(), LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&box));
    return POINT{box.left + 5, (box.top + box.bottom) / 2};
  };
  const auto drag = [this](POINT from, POINT to) {
    SendMessageW(list_.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    SendMessageW(list_.Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    SendMessageW(list_.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
  };
  drag(middleOf(0), middleOf(2));
  EXPECT_EQ(list_.ListIndex(), 0);  // the row stays selected
  const POINT last = middleOf(2);
  drag(middleOf(1), POINT{last.x, last.y + 40});
  drag(middleOf(1), middleOf(1));  // a click
  EXPECT_EQ(dragged, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
  EXPECT_EQ(list_.List(0) + list_.List(1) + list_.List(2), "abc");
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

}  // namespace
}  // namespace voskel::test
