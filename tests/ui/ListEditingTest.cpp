// Adding, selecting, deleting and moving links in the window, driven with
// the mouse and the keyboard on the real controls.
#include <cctype>
#include <random>

#include "model/LinkList.h"
#include "tests/ui/WindowFixture.h"

namespace voskel::test {
namespace {

using Rows = std::vector<std::string>;

const RecordingMessageBox::Shown kMissingPath{"パスが入力されていません", MessageStyle::OkOnly,
                                              std::string()};

class ListEditingTest : public WindowFixture {
 protected:
  // [A, B, C] with paths [a, b, c], the list focused so that the buttons work.
  void AddThree() {
    AddLink("A", "a");
    AddLink("B", "b");
    AddLink("C", "c");
    FocusList();
  }
};

TEST_F(ListEditingTest, AddRefusesAnEmptyPathAndChangesNothing) {
  form->Text1->SetFocus();
  driver->Type(*form->Text1, "表示");
  driver->Click(*form->Command3);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], kMissingPath);
  EXPECT_EQ(form->List1->ListCount(), 0);
  EXPECT_EQ(form->Text1->Text(), "表示");
  EXPECT_TRUE(form->Command3->Enabled());
}

struct AddCase {
  const char* name;
  std::string display;
  std::string path;
};

class AddTest : public ListEditingTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddTest, TakesBlanksAndEmptyDisplayTextsAsTheyAre) {
  const AddCase& c = GetParam();
  AddLink("first", "1");
  FocusList();
  driver->ClickRow(*form->List1, 0);
  AddLink(c.display, c.path);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(RowsOf(*form->List1), (Rows{"first", c.display}));
  EXPECT_EQ(RowsOf(*form->List2), (Rows{"1", c.path}));
  // After an Add: both boxes empty, Add disabled, focus back in Text1, and
  // the selection where it was.
  EXPECT_TRUE(form->Text1->Text().empty() && form->Text2->Text().empty());
  EXPECT_FALSE(form->Command3->Enabled());
  EXPECT_EQ(driver->FocusName(), "Text1");
  EXPECT_EQ(form->List1->ListIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, AddTest,
                         ::testing::Values(AddCase{"ABlankPath", "A", " "},
                                           AddCase{"BlankDisplayText", "  ", "a.html"},
                                           AddCase{"Japanese", "デスクトップ", "c:\\マイ ドキュメント"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The list holds at most 32,767 links: one more gets a message and
// changes nothing, not even the boxes the user typed in.
TEST_F(ListEditingTest, AddRefusesALinkBeyondTheLast) {
  for (int i = 0; i < kMaxLinks; ++i) {
    form->List1->AddItem("L");
    form->List2->AddItem("p");
  }
  AddLink("one more", "more.html");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find("32767"), std::string::npos);
  EXPECT_EQ(messages.shown[0].title, std::optional<std::string>(""));
  EXPECT_EQ(form->List1->ListCount(), kMaxLinks);
  EXPECT_EQ(form->List2->ListCount(), kMaxLinks);
  EXPECT_EQ(form->Text1->Text(), "one more");
  EXPECT_EQ(form->Text2->Text(), "more.html");
}

TEST_F(ListEditingTest, DeleteRemovesTheSelectedEntryFromBothLists) {
  AddThree();
  driver->Click(*form->Command4);  // nothing selected: nothing happens
  EXPECT_EQ(RowsOf(*form->List1), (Rows{"A", "B", "C"}));

  driver->ClickRow(*form->List1, 1);
  EXPECT_EQ(form->Text1->Text(), "B");
  EXPECT_EQ(form->Text2->Text(), "b");
  driver->Click(*form->Command4);
  EXPECT_EQ(RowsOf(*form->List1), (Rows{"A", "C"}));
  EXPECT_EQ(RowsOf(*form->List2), (Rows{"a", "c"}));
  EXPECT_EQ(form->List1->ListIndex(), -1);
  EXPECT_EQ(form->Text1->Text(), "B");
  EXPECT_EQ(form->Text2->Text(), "b");
  EXPECT_TRUE(messages.shown.empty());
}

struct MoveCase {
  const char* name;
  int selected;
  bool down;
  Rows order;
  int selectedAfter;
};

class MoveTest : public ListEditingTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, SwapsWithTheNeighbourOrStaysAtTheEnds) {
  const MoveCase& c = GetParam();
  AddThree();
  driver->ClickRow(*form->List1, c.selected);
  // The user edits the path box before moving: a move must leave it alone.
  form->Text2->SetText("edited");
  driver->Click(c.down ? *form->Command6 : *form->Command5);

  Rows expectedPaths;  // each path is its text in lower case
  for (std::string path : c.order) {
    for (char& ch : path) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    expectedPaths.push_back(path);
  }
  EXPECT_EQ(RowsOf(*form->List1), c.order);
  EXPECT_EQ(RowsOf(*form->List2), expectedPaths);
  EXPECT_EQ(form->List1->ListIndex(), c.selectedAfter);
  EXPECT_EQ(form->Text1->Text(), c.order[static_cast<std::size_t>(c.selectedAfter)]);
  EXPECT_EQ(form->Text2->Text(), "edited");
  EXPECT_TRUE(messages.shown.empty());

  // Once the move is over, a click copies both texts again.
  driver->ClickRow(*form->List1, (c.selectedAfter + 1) % 3);
  EXPECT_EQ(form->Text2->Text(), expectedPaths[static_cast<std::size_t>((c.selectedAfter + 1) % 3)]);
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveTest,
                         ::testing::Values(MoveCase{"BDown", 1, true, {"A", "C", "B"}, 2},
                                           MoveCase{"BUp", 1, false, {"B", "A", "C"}, 0},
                                           MoveCase{"ADown", 0, true, {"B", "A", "C"}, 1},
                                           MoveCase{"CDownTheLast", 2, true, {"A", "B", "C"}, 2},
                                           MoveCase{"AUpTheFirst", 0, false, {"A", "B", "C"}, 0},
                                           MoveCase{"CUp", 2, false, {"A", "C", "B"}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListEditingTest, ASingleEntryStaysInPlace) {
  AddLink("A", "a");
  FocusList();
  driver->ClickRow(*form->List1, 0);
  for (CommandButton* button : {form->Command5, form->Command6}) {
    driver->Click(*button);
    EXPECT_EQ(RowsOf(*form->List1), Rows{"A"});
    EXPECT_EQ(form->List1->ListIndex(), 0);
  }
}

TEST_F(ListEditingTest, DeleteUpAndDownStayEnabledOnceTheListHadTheFocus) {
  FocusList();  // an empty list leaves them as they are
  EXPECT_FALSE(form->Command4->Enabled());

  AddLink("A", "a");
  FocusList();
  EXPECT_TRUE(form->Command4->Enabled() && form->Command5->Enabled() && form->Command6->Enabled());
  driver->ClickRow(*form->List1, 0);
  driver->Click(*form->Command4);
  EXPECT_EQ(form->List1->ListCount(), 0);
  EXPECT_TRUE(form->Command4->Enabled() && form->Command5->Enabled() && form->Command6->Enabled());
  for (CommandButton* button : {form->Command4, form->Command5, form->Command6}) driver->Click(*button);
  EXPECT_EQ(form->List1->ListCount(), 0);
  EXPECT_TRUE(messages.shown.empty());
}

// A toolkit may clear a list's selection on a click that hits no row; List1
// keeps it, and the texts the user was editing stay.
TEST_F(ListEditingTest, AClickBelowTheLastRowKeepsTheTypedTexts) {
  AddLink("A", "a");
  AddLink("B", "b");
  FocusList();
  driver->ClickRow(*form->List1, 0);
  Retype(*form->Text1, "edited");
  Retype(*form->Text2, "typed");

  ASSERT_TRUE(driver->ClickBelowTheRows(*form->List1));

  EXPECT_EQ(form->List1->ListIndex(), 0);
  EXPECT_EQ(form->Text1->Text(), "edited");
  EXPECT_EQ(form->Text2->Text(), "typed");
  EXPECT_TRUE(form->Command3->Enabled());
  EXPECT_TRUE(messages.shown.empty());
}

// A long run of random edits through the window keeps List1 and List2
// paired, in the same order as the plain link list doing the same.
TEST_F(ListEditingTest, ListsStayPairedThroughRandomEdits) {
  LinkList plain;
  std::mt19937 random(20261212);
  AddLink("seed", "seed-path");
  plain.Append("seed", "seed-path");
  FocusList();

  for (int step = 0; step < 10000; ++step) {
    const int count = form->List1->ListCount();
    switch (random() % 4) {
      case 0: {
        const std::string n = std::to_string(step);
        AddLink("T" + n, "p" + n);
        plain.Append("T" + n, "p" + n);
        break;
      }
      case 1:
        if (count > 1) {
          const int row = static_cast<int>(random() % static_cast<unsigned>(count));
          driver->ClickRow(*form->List1, row);
          driver->Click(*form->Command4);
          plain.RemoveAt(static_cast<std::int16_t>(row));
        }
        break;
      default:
        if (count > 0) {
          const int row = static_cast<int>(random() % static_cast<unsigned>(count));
          const bool down = random() % 2;
          driver->ClickRow(*form->List1, row);
          driver->Click(down ? *form->Command6 : *form->Command5);
          const auto moved = down ? plain.MoveDown(static_cast<std::int16_t>(row))
                                  : plain.MoveUp(static_cast<std::int16_t>(row));
          ASSERT_EQ(form->List1->ListIndex(), moved);
        }
    }
    ASSERT_EQ(form->List1->ListCount(), plain.Count());
    ASSERT_EQ(form->List2->ListCount(), plain.Count());
    for (std::int16_t i = 0; i < plain.Count(); ++i) {
      ASSERT_EQ(form->List1->List(i), plain.EntryAt(i).displayText);
      ASSERT_EQ(form->List2->List(i), plain.EntryAt(i).linkPath);
    }
  }
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace voskel::test
