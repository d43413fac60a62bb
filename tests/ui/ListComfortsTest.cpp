// The comforts of the link list, driven through the real window: replacing
// in place, deleting by key, undo and redo, dragging, the context menu and
// opening the page written.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>

#include "model/LinkList.h"
#include "tests/ui/WindowFixture.h"

namespace voskel::test {

void PrintTo(const Driver::MenuEntry& entry, std::ostream* out) {
  *out << "{" << entry.caption << ", " << entry.keys << ", " << (entry.enabled ? "enabled" : "disabled")
       << "}";
}

namespace {

using Rows = std::vector<std::string>;

const RecordingMessageBox::Shown kMissingPath{"パスが入力されていません", MessageStyle::OkOnly,
                                              std::string()};

const Rows kABC{"A|a", "B|b", "C|c"};

std::string Lowered(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

class ListComfortsTest : public WindowFixture {
 protected:
  // Both list boxes, row for row, as "text|path"; a test fails when they
  // are not of one length.
  Rows Links() const {
    const Rows texts = RowsOf(*form->List1);
    const Rows paths = RowsOf(*form->List2);
    if (texts.size() != paths.size()) return {"the list boxes are out of step"};
    Rows links;
    for (std::size_t i = 0; i < texts.size(); ++i) links.push_back(texts[i] + "|" + paths[i]);
    return links;
  }

  // [A, B, C] with paths [a, b, c], the list focused.
  void AddThree() {
    for (const char* name : {"A", "B", "C"}) AddLink(name, Lowered(name));
    FocusList();
  }

  void PressInList(std::int16_t keyCode, std::int16_t shiftState = 0) {
    form->List1->SetFocus();
    driver->PressKey(*form->List1, keyCode, shiftState);
  }

  void CtrlEnter(Control& box) { driver->PressKey(box, key::kReturn, shift::kCtrl); }

  // Chooses List1's menu entry whose caption starts with caption.
  void Choose(const std::string& caption) {
    EXPECT_TRUE(driver->ChooseFromMenu(*form->List1, caption))
        << caption << " is not in the menu or is disabled";
  }
};

// The selected link takes the boxes' texts in its place, whichever way it
// is asked for; the focus stays where it was.
class ReplaceTest : public ListComfortsTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ReplaceTest, KeepsThePlace) {
  const std::string how = GetParam();
  AddThree();
  driver->ClickRow(*form->List1, 1);
  Retype(*form->Text1, "新しい");
  Retype(*form->Text2, " ");  // a blank path, as Add takes it
  if (how == "menu") {
    Choose("表示とﾘﾝｸ先ﾊﾟｽで置き換え");
  } else {
    Control& box = how == "Text1"   ? static_cast<Control&>(*form->Text1)
                   : how == "Text2" ? static_cast<Control&>(*form->Text2)
                                    : static_cast<Control&>(*form->List1);
    box.SetFocus();
    CtrlEnter(box);
    EXPECT_EQ(driver->FocusName(), how);
  }
  EXPECT_EQ(Links(), (Rows{"A|a", "新しい| ", "C|c"}));
  EXPECT_EQ(form->List1->ListIndex(), 1);
  EXPECT_EQ(form->Text1->Text(), "新しい");
  EXPECT_EQ(form->Text2->Text(), " ");
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, ReplaceTest, ::testing::Values("Text1", "Text2", "List1", "menu"),
                         [](const auto& info) {
                           return info.param == "menu" ? "TheMenu" : "CtrlEnterIn" + info.param;
                         });

// Nothing selected: nothing happens, silently. An empty path: Add's
// message. An empty display text is taken, as Add takes it.
TEST_F(ListComfortsTest, ReplaceRefusesAsAddDoes) {
  AddThree();
  Retype(*form->Text1, "X");
  Retype(*form->Text2, "x");
  CtrlEnter(*form->Text2);
  EXPECT_EQ(Links(), kABC);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(form->Text2->Text(), "x");

  driver->ClickRow(*form->List1, 0);
  Retype(*form->Text2, "");
  CtrlEnter(*form->Text2);
  EXPECT_EQ(Links(), kABC);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], kMissingPath);

  Retype(*form->Text1, "");
  Retype(*form->Text2, "z");
  CtrlEnter(*form->Text2);
  EXPECT_EQ(Links(), (Rows{"|z", "B|b", "C|c"}));
  EXPECT_EQ(messages.shown.size(), 1u);
}

// A full list refuses Add but takes a replacement, which adds nothing;
// undo puts the old link back.
TEST_F(ListComfortsTest, AFullListTakesAReplacement) {
  for (int i = 0; i < kMaxLinks; ++i) {
    form->List1->AddItem("L");
    form->List2->AddItem("p");
  }
  FocusList();
  form->List1->SetListIndex(kMaxLinks - 1);
  Retype(*form->Text1, "R");
  Retype(*form->Text2, "r");
  CtrlEnter(*form->Text2);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(form->List1->ListCount(), kMaxLinks);
  EXPECT_EQ(form->List1->List(kMaxLinks - 1), "R");
  EXPECT_EQ(form->List2->List(kMaxLinks - 1), "r");
  PressInList('Z', shift::kCtrl);
  EXPECT_EQ(form->List1->List(kMaxLinks - 1), "L");
  EXPECT_EQ(form->List2->List(kMaxLinks - 1), "p");
  EXPECT_EQ(form->List2->ListCount(), kMaxLinks);
}

// The Delete key and the menu's 削除 delete as the button does and then
// select the next link, or the last, so the key can be pressed again.
struct DeleteCase {
  const char* name;
  bool byMenu;
  int selected;
  Rows after;
  int selectedAfter;
  std::string text1After;
};

class DeleteByKeyTest : public ListComfortsTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteByKeyTest, SelectsTheNext) {
  const DeleteCase& c = GetParam();
  AddThree();
  driver->ClickRow(*form->List1, c.selected);
  if (c.byMenu) {
    Choose("削除");
  } else {
    PressInList(key::kDelete);
  }
  EXPECT_EQ(Links(), c.after);
  EXPECT_EQ(form->List1->ListIndex(), c.selectedAfter);
  EXPECT_EQ(form->Text1->Text(), c.text1After);
  EXPECT_EQ(form->Text2->Text(), Lowered(c.text1After));
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, DeleteByKeyTest,
                         ::testing::Values(DeleteCase{"KeyTheMiddle", false, 1, {"A|a", "C|c"}, 1, "C"},
                                           DeleteCase{"KeyTheLast", false, 2, {"A|a", "B|b"}, 1, "B"},
                                           DeleteCase{"KeyTheFirst", false, 0, {"B|b", "C|c"}, 0, "B"},
                                           DeleteCase{"MenuTheMiddle", true, 1, {"A|a", "C|c"}, 1, "C"},
                                           DeleteCase{"MenuTheLast", true, 2, {"A|a", "B|b"}, 1, "B"},
                                           DeleteCase{"MenuTheFirst", true, 0, {"B|b", "C|c"}, 0, "B"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pressed again and again, the key empties the list; with nothing
// selected, or nothing left, it does nothing.
TEST_F(ListComfortsTest, DeleteKeyEmptiesTheList) {
  AddThree();
  PressInList(key::kDelete);  // nothing selected
  EXPECT_EQ(Links(), kABC);
  driver->ClickRow(*form->List1, 1);
  for (int i = 0; i < 4; ++i) PressInList(key::kDelete);
  EXPECT_EQ(Links(), Rows{});
  EXPECT_EQ(form->List1->ListIndex(), -1);
  EXPECT_TRUE(messages.shown.empty());
}

// The button keeps its own way: nothing is selected after it.
TEST_F(ListComfortsTest, TheDeleteButtonSelectsNothingAfterwards) {
  AddThree();
  driver->ClickRow(*form->List1, 0);
  driver->Click(*form->Command4);
  EXPECT_EQ(Links(), (Rows{"B|b", "C|c"}));
  EXPECT_EQ(form->List1->ListIndex(), -1);
  EXPECT_EQ(form->Text1->Text(), "A");
}

// Every kind of change is one step: undone one by one back to the start,
// then redone to the end, with both list boxes checked at every step.
TEST_F(ListComfortsTest, UndoAndRedoEveryKindOfChange) {
  // Links brought in at once: two from a browser's bookmarks, or, where the
  // build reads none, three from one of voskel's own pages.
  const std::string imported = home / "imported.html";
#if VOSKEL_READS_BOOKMARKS
  std::ofstream(imported) << "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n"
                             "<DT><A HREF=\"http://x/\">X</A>\n<DT><A HREF=\"http://y/\">Y</A>\n</DL>\n";
#else
  std::filesystem::copy_file(std::string(VOSKEL_PAGE_FIXTURES) + "/three_links.html", imported);
#endif
  std::vector<Rows> states{Links()};
  const auto step = [&](const std::function<void()>& change) {
    change();
    states.push_back(Links());
    EXPECT_NE(states.back(), states[states.size() - 2]);
  };
  step([&] { AddLink("A", "a"); });
  step([&] { AddLink("B", "b"); });
  step([&] { form->ImportFiles({imported}); });  // all its links, one step
  FocusList();
  step([&] {
    driver->ClickRow(*form->List1, 0);
    driver->Click(*form->Command6);  // Down
  });
  step([&] {
    driver->ClickRow(*form->List1, 2);
    driver->Click(*form->Command5);  // Up
  });
  step([&] { driver->DragRow(*form->List1, 0, 3); });
  step([&] {
    driver->ClickRow(*form->List1, 1);
    Retype(*form->Text2, "新");
    CtrlEnter(*form->Text2);
  });
  step([&] {
    driver->ClickRow(*form->List1, 1);
    driver->Click(*form->Command4);
  });
  PressInList(key::kDelete);  // nothing selected after the button: no change, no step
  EXPECT_EQ(Links(), states.back());
  step([&] {
    driver->ClickRow(*form->List1, 0);
    PressInList(key::kDelete);
  });
  EXPECT_TRUE(messages.shown.empty());

  for (std::size_t i = states.size() - 1; i > 0; --i) {
    PressInList('Z', shift::kCtrl);
    EXPECT_EQ(Links(), states[i - 1]) << "undo to step " << i - 1;
  }
  PressInList('Z', shift::kCtrl);  // nothing left to undo
  EXPECT_EQ(Links(), Rows{});
  for (std::size_t i = 1; i < states.size(); ++i) {
    // Ctrl+Y and Ctrl+Shift+Z both redo.
    if (i % 2 == 0) {
      PressInList('Y', shift::kCtrl);
    } else {
      PressInList('Z', shift::kCtrl | shift::kShift);
    }
    EXPECT_EQ(Links(), states[i]) << "redo to step " << i;
  }
  // The menu does the same.
  Choose("元に戻す");
  EXPECT_EQ(Links(), states[states.size() - 2]);
  Choose("やり直し");
  EXPECT_EQ(Links(), states.back());
  EXPECT_TRUE(messages.shown.empty());
}

// Undo selects the link it brought back and shows it in the boxes, as a
// click on it does.
TEST_F(ListComfortsTest, UndoSelectsWhatItChanged) {
  AddThree();
  driver->ClickRow(*form->List1, 1);
  driver->Click(*form->Command4);
  PressInList('Z', shift::kCtrl);
  EXPECT_EQ(Links(), kABC);
  EXPECT_EQ(form->List1->ListIndex(), 1);
  EXPECT_EQ(form->Text1->Text(), "B");
  EXPECT_EQ(form->Text2->Text(), "b");
}

// A dragged link moves as Up and Down move it, lands selected, and both
// list boxes stay in step.
struct DragCase {
  const char* name;
  int from;
  int to;
  Rows after;
  int selectedAfter;
};

class DragTest : public ListComfortsTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTest, MovesALink) {
  const DragCase& c = GetParam();
  AddThree();
  driver->DragRow(*form->List1, c.from, c.to);
  EXPECT_EQ(Links(), c.after);
  EXPECT_EQ(form->List1->ListIndex(), c.selectedAfter);
  EXPECT_EQ(form->Text1->Text() + "|" + form->Text2->Text(), kABC[static_cast<std::size_t>(c.from)]);
}

INSTANTIATE_TEST_SUITE_P(Drops, DragTest,
                         ::testing::Values(DragCase{"DownTwo", 0, 2, {"B|b", "C|c", "A|a"}, 2},
                                           DragCase{"UpTwo", 2, 0, {"C|c", "A|a", "B|b"}, 0},
                                           DragCase{"BelowTheLastRow", 1, 5, {"A|a", "C|c", "B|b"}, 2},
                                           DragCase{"OntoItself", 1, 1, kABC, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Japanese entries with their keys; each enabled only when it can act.
TEST_F(ListComfortsTest, TheMenuShowsWhatCanBeDone) {
  const auto menu = [&](bool selected, bool undo, bool redo, bool page) {
    return std::vector<Driver::MenuEntry>{{"表示とﾘﾝｸ先ﾊﾟｽで置き換え", "Ctrl+Enter", selected},
                                          {"削除", "Delete", selected},
                                          {"元に戻す", "Ctrl+Z", undo},
                                          {"やり直し", "Ctrl+Y", redo},
                                          {"作成したページを開く", "Ctrl+O", page}};
  };
  EXPECT_EQ(driver->Menu(*form->List1), menu(false, false, false, false));
  AddThree();
  EXPECT_EQ(driver->Menu(*form->List1), menu(false, true, false, false));
  driver->ClickRow(*form->List1, 0);
  EXPECT_EQ(driver->Menu(*form->List1), menu(true, true, false, false));
  PressInList('Z', shift::kCtrl);
  EXPECT_EQ(driver->Menu(*form->List1), menu(true, true, true, false));
  Retype(*form->Text3, "desk");
  driver->Click(*form->Command1);
  EXPECT_EQ(driver->Menu(*form->List1), menu(true, true, true, true));
}

// The page last written opens in the browser, by key or menu; until a page
// is written, and after a failed Generate, there is none to open.
TEST_F(ListComfortsTest, OpensThePageWritten) {
  AddThree();
  PressInList('O', shift::kCtrl);
  EXPECT_TRUE(opened.empty());

  Retype(*form->Text3, "desk");
  driver->Click(*form->Command1);
  Retype(*form->Text3, "no/such/folder");
  driver->Click(*form->Command1);  // fails: the page before stays the one to open
  EXPECT_EQ(messages.shown.size(), 2u);
  PressInList('O', shift::kCtrl);
  Choose("作成したページを開く");
  const std::string desk = home / "desk.html";
  EXPECT_EQ(opened, (std::vector<std::string>{desk, desk}));
  EXPECT_EQ(messages.shown.size(), 2u);

  browserStarts = false;
  PressInList('O', shift::kCtrl);
  ASSERT_EQ(messages.shown.size(), 3u);
  EXPECT_EQ(messages.shown[2].text, "「" + desk + "」を開けませんでした。");
}

// Any sequence of edits through the window, undos and redos leaves both
// list boxes equal to a plain list with copies of it before each step.
class RandomEditsTest : public ListComfortsTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomEditsTest, MatchAPlainList) {
  std::mt19937 random(GetParam());
  const auto below = [&](int n) { return std::uniform_int_distribution<>(0, n - 1)(random); };
  Rows model;
  std::vector<Rows> undo;
  std::vector<Rows> redo;
  const auto changed = [&](const Rows& before) {
    if (model == before) return;
    undo.push_back(before);
    redo.clear();
  };
  const auto restore = [&](std::vector<Rows>& from, std::vector<Rows>& to) {
    if (from.empty()) return;
    to.push_back(model);
    model = from.back();
    from.pop_back();
  };
  FocusList();
  for (int op = 0; op < 80; ++op) {
    const int n = form->List1->ListCount();
    const int row = n == 0 ? -1 : below(n);
    const Rows before = model;
    const std::string text(1, static_cast<char>('A' + below(3)));
    bool edit = true;
    // Few enough links that every row shows, so the mouse reaches it.
    switch (n == 0 ? 0 : n >= 8 ? 1 + below(7) : below(8)) {
      case 0:
        AddLink(text, Lowered(text));
        model.push_back(text + "|" + Lowered(text));
        break;
      case 1:
        driver->ClickRow(*form->List1, row);
        PressInList(key::kDelete);
        model.erase(model.begin() + row);
        break;
      case 2: {
        driver->ClickRow(*form->List1, row);
        const bool down = below(2) == 0;
        driver->Click(down ? *form->Command6 : *form->Command5);
        const int to = std::clamp(row + (down ? 1 : -1), 0, n - 1);
        std::swap(model[static_cast<std::size_t>(row)], model[static_cast<std::size_t>(to)]);
        break;
      }
      case 3: {
        driver->ClickRow(*form->List1, row);
        Retype(*form->Text1, text);
        CtrlEnter(*form->Text1);
        // A click on the row already selected copies nothing, so Text2 may
        // still be empty from an Add: then Add's message, no change.
        if (!form->Text2->Text().empty()) {
          model[static_cast<std::size_t>(row)] = text + "|" + form->Text2->Text();
        }
        break;
      }
      case 4: {
        const int to = below(n);
        driver->DragRow(*form->List1, row, to);
        const std::string moved = model[static_cast<std::size_t>(row)];
        model.erase(model.begin() + row);
        model.insert(model.begin() + to, moved);
        break;
      }
      case 5:
      case 6:
        PressInList('Z', shift::kCtrl);
        restore(undo, redo);
        edit = false;
        break;
      default:
        PressInList('Y', shift::kCtrl);
        restore(redo, undo);
        edit = false;
        break;
    }
    if (edit) changed(before);
    ASSERT_EQ(Links(), model) << "after operation " << op;
  }
  for (const auto& shown : messages.shown) EXPECT_EQ(shown, kMissingPath);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditsTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace voskel::test
