// The main window right after start, its tab order, and the ways the
// program ends.
#include <stdlib.h>

#include <filesystem>
#include <utility>

#include "tests/ui/WindowFixture.h"

namespace voskel::test {
namespace {

using Names = std::vector<std::string>;
using WindowTest = WindowFixture;

// Drives a started Form1 with keys and clicks, then reads the outcome from the controls and from
// the fixture's recorders. Message boxes and program end are recorded instead of carried out, so a
// case can go on to check what happened after the program would have ended. WindowFixture starts
// the window and waits until it is active before each body runs; the WindowStartTest case builds
// its own form because it needs another HOME at start.
TEST_F(WindowTest, StartsReadyForTheFirstLink) {
  EXPECT_EQ(driver->FocusName(), "Text1");
  EXPECT_EQ(driver->Caption(), "voskel");
  for (const auto& [name, button] :
       {std::pair{"Command1", form->Command1}, std::pair{"Command3", form->Command3},
        std::pair{"Command4", form->Command4}, std::pair{"Command5", form->Command5},
        std::pair{"Command6", form->Command6}}) {
    EXPECT_FALSE(button->Enabled()) << name;
  }
  EXPECT_TRUE(form->Command2->Enabled());
  EXPECT_EQ(form->List1->ListCount(), 0);
  EXPECT_EQ(form->List2->ListCount(), 0);
  // An index of -1 means that no row is selected.
  EXPECT_EQ(form->List1->ListIndex(), -1);
  EXPECT_TRUE(form->Text1->Text().empty() && form->Text2->Text().empty() && form->Text3->Text().empty());
  EXPECT_FALSE(form->List2->Visible());
  EXPECT_TRUE(messages.shown.empty());
}

// The default folder never exists here: the list starts at HOME, silently.
TEST_F(WindowTest, StartsAtHomeWhenTheDefaultFolderIsMissing) {
#ifdef _WIN32
  // GTEST_SKIP returns from the test, so the checks below still compile on Windows but do not run
  // there.
  GTEST_SKIP() << "Windows takes the user's folder from the system, not from HOME (the folder choice is "
                  "tested with the Windows folders in tests/platform/windows)";
#endif
  EXPECT_EQ(form->Dir1->Path(), home.Str());
  // For the folder list, -1 is the open folder itself: no subfolder is highlighted yet.
  EXPECT_EQ(form->Dir1->ListIndex(), -1);
  EXPECT_TRUE(programEnd.statuses.empty());
}

// A plain TEST, since WindowFixture would point HOME at an existing folder and start the form
// before this body could change it.
TEST(WindowStartTest, StartsAtTheWorkingFolderWhenHomeIsMissingToo) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows takes the user's folder from the system, not from HOME (the folder choice is "
                  "tested with the Windows folders in tests/platform/windows)";
#else
  const char* saved = std::getenv("HOME");
  // Copied before setenv, which may invalidate the pointer getenv returned; nullopt keeps an unset
  // HOME apart from an empty one.
  const std::optional<std::string> home = saved != nullptr ? std::optional<std::string>(saved) : std::nullopt;
  ::setenv("HOME", "/nonexistent/home/of/nobody", 1);
  const std::unique_ptr<Driver> driver = NewDriver();
  RecordingMessageBox messages;
  RecordingProgramEnd programEnd;
  Form1 form(driver->NewWindow(), messages, programEnd);
  // The result is only stored here, so that HOME is put back before ASSERT_TRUE can leave the
  // test; otherwise a failure would pass the false HOME on to later tests.
  const bool started = form.Start();
  if (home) {
    ::setenv("HOME", home->c_str(), 1);
  } else {
    ::unsetenv("HOME");
  }
  ASSERT_TRUE(started);
  EXPECT_EQ(form.Dir1->Path(), std::filesystem::current_path().string());
#endif
}

struct TabCase {
  const char* name;
  bool allButtonsEnabled;
  // Where the focus lands after each Tab, starting from Text1. The list must not be empty and must
  // end with Text1, so that the presses make one full round and the backward walk starts from the
  // same place.
  Names visits;
};

class TabTest : public WindowTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabTest, VisitsTheControlsThatCanTakeTheFocus) {
  const TabCase& c = GetParam();
  // Even with a row in it, the hidden List2 must stay out of the tab order.
  form->List2->AddItem("never focused");
  if (c.allButtonsEnabled) {
    // Command2 is left out because it is enabled from the start.
    for (auto* b : {form->Command1, form->Command3, form->Command4, form->Command5, form->Command6}) {
      b->SetEnabled(true);
    }
  }
  Names forward;
  for (std::size_t i = 0; i < c.visits.size(); ++i) {
    driver->PressKeyInFocus(key::kTab);
    forward.push_back(driver->FocusName());
  }
  EXPECT_EQ(forward, c.visits);

  // Shift+Tab walks the same chain backwards.
  Names backward;
  for (std::size_t i = 0; i < c.visits.size(); ++i) {
    driver->PressKeyInFocus(key::kTab, shift::kShift);
    backward.push_back(driver->FocusName());
  }
  // Going backwards, the starting control comes last instead of first. Forward Text2, List1, Dir1,
  // Text3, Command2, Text1 becomes Command2, Text3, Dir1, List1, Text2, and then Text1 is
  // appended.
  Names reversed(c.visits.rbegin() + 1, c.visits.rend());
  reversed.push_back(c.visits.back());
  EXPECT_EQ(backward, reversed);
}

// In the first case the focus passes through List1 while it is empty, so Command4, Command5 and
// Command6 stay disabled and out of the round.
INSTANTIATE_TEST_SUITE_P(Buttons, TabTest,
                         ::testing::Values(TabCase{"RightAfterStart",
                                                   false,
                                                   {"Text2", "List1", "Dir1", "Text3", "Command2", "Text1"}},
                                           TabCase{
                                               "AllSixButtonsEnabled",
                                               true,
                                               {"Text2", "Command3", "Command4", "List1", "Dir1", "Text3",
                                                "Command1", "Command2", "Command5", "Command6", "Text1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, EnterAndEscPressNoButtonOutsideAButton) {
  form->Text3->SetFocus();
  driver->PressKey(*form->Text3, key::kEscape);
  driver->PressKey(*form->List1, key::kReturn);
  // An Exit button acting as the window's default or cancel button would have left a status here.
  EXPECT_TRUE(programEnd.statuses.empty());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WindowTest, ExitEndsAtOnceEvenWithLinks) {
  AddLink("A", "a.html");
  form->Command2->SetFocus();
  driver->PressKey(*form->Command2, key::kReturn);
  // Exactly one entry, with status 0: ending twice would fail as well.
  EXPECT_EQ(programEnd.statuses, std::vector<int>{0});
  EXPECT_TRUE(messages.shown.empty());
  Names files;  // hidden ones included
  // The iterator also returns names that begin with a dot; folders are passed over, so only files
  // directly in HOME count.
  for (const auto& entry : std::filesystem::directory_iterator(home.Path())) {
    if (!entry.is_directory()) files.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(files, Names());
}

// Closing the window must report the same single status 0 as Exit, again without a question.
TEST_F(WindowTest, ClosingTheWindowEndsTheProgram) {
  driver->CloseWindow();
  EXPECT_EQ(programEnd.statuses, std::vector<int>{0});
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace voskel::test
