// The enable rules of Add and Generate, Enter in the boxes, the whole
// keyboard path to a page, and the folder list following the keyboard.
#include <cstdio>
#include <filesystem>
#include <functional>

#include "model/LinkList.h"
#include "page/WritePage.h"
#include "platform/PageFile.h"
#include "tests/ui/WindowFixture.h"

namespace voskel::test {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) { return fs::exists(file) ? ReadBytes(file) : "(missing)"; }

// A folder tree for the folder list: root/{Alpha/{a1/{deep}, a2}, beta, .hidden}.
struct Tree {
  TempFolder dir;
  Tree() {
    for (const char* sub : {"Alpha/a1/deep", "Alpha/a2", "beta", ".hidden"})
      fs::create_directories(dir.Path() / sub);
  }
  // The path of relative in the system's own separators, as the list names it.
  std::string Path(const char* relative = "") const {
    return *relative ? (dir.Path() / relative).make_preferred().string() : dir.Str();
  }
  // The path of relative with "." and ".." taken out, as the list names it.
  std::string Resolved(const std::string& relative) const {
    if (relative.empty()) return dir.Str();
    std::string path = (dir.Path() / relative).lexically_normal().string();
    if (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
  }
};

class TextEntryTest : public WindowFixture {
 public:
  // The cases' actions act on the window as the test does.
  using WindowFixture::AddLink;
  using WindowFixture::driver;
  using WindowFixture::form;
  using WindowFixture::Retype;
};

struct EnableCase {
  const char* name;
  std::function<void(TextEntryTest&)> action;
  bool addEnabled;
  bool generateEnabled;
};

class EnableTest : public TextEntryTest, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(EnableTest, AddFollowsTheDisplayTextAndGenerateTheFileName) {
  GetParam().action(*this);
  EXPECT_EQ(form->Command3->Enabled(), GetParam().addEnabled);
  EXPECT_EQ(form->Command1->Enabled(), GetParam().generateEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, EnableTest,
    ::testing::Values(
        EnableCase{"NothingTyped", [](TextEntryTest&) {}, false, false},
        EnableCase{"OneCharacterInText1", [](TextEntryTest& t) { t.driver->Type(*t.form->Text1, "x"); }, true,
                   false},
        EnableCase{"TypedAndDeletedAgain",
                   [](TextEntryTest& t) {
                     t.driver->Type(*t.form->Text1, "x");
                     t.driver->PressKey(*t.form->Text1, key::kBack);
                   },
                   false, false},
        EnableCase{"BlanksCountAsText",
                   [](TextEntryTest& t) {
                     t.driver->Type(*t.form->Text1, "  ");
                     t.driver->Type(*t.form->Text3, " ");
                   },
                   true, true},
        EnableCase{"Text2ChangesNothing", [](TextEntryTest& t) { t.driver->Type(*t.form->Text2, "path"); },
                   false, false},
        EnableCase{"EmptyingText2ChangesNothing",
                   [](TextEntryTest& t) {
                     t.driver->Type(*t.form->Text1, "x");
                     t.driver->Type(*t.form->Text2, "p");
                     t.driver->PressKey(*t.form->Text2, key::kBack);
                   },
                   true, false},
        EnableCase{"ASelectedRowFillsText1",
                   [](TextEntryTest& t) {
                     t.AddLink("A", "a");
                     t.driver->ClickRow(*t.form->List1, 0);
                   },
                   true, false},
        EnableCase{"AnAddClearsText1", [](TextEntryTest& t) { t.AddLink("A", "a"); }, false, false},
        EnableCase{"AFileName", [](TextEntryTest& t) { t.driver->Type(*t.form->Text3, "page"); }, false,
                   true},
        EnableCase{"AFileNamePastedAndCut",
                   [](TextEntryTest& t) {
                     t.form->Text3->SetText("page");
                     t.Retype(*t.form->Text3, "");
                   },
                   false, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct EnterCase {
  const char* name;
  const char* box;
  std::string displayText;
  std::string focusAfter;
};

class EnterTest : public TextEntryTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterTest, MovesTheFocusOn) {
  const EnterCase& c = GetParam();
  const std::string box = c.box;
  TextBox& target = box == "Text1" ? *form->Text1 : box == "Text2" ? *form->Text2 : *form->Text3;
  // Text3's own text decides for Text3; Text1's decides for Text1 and Text2.
  driver->Type(box == "Text3" ? *form->Text3 : *form->Text1, c.displayText);
  const std::string before = target.Text();
  target.SetFocus();
  driver->PressKey(target, key::kReturn);
  EXPECT_EQ(driver->FocusName(), c.focusAfter);
  EXPECT_EQ(target.Text(), before);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(form->List1->ListCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Boxes, EnterTest,
                         ::testing::Values(EnterCase{"Text1Empty", "Text1", "", "Text2"},
                                           EnterCase{"Text1HoldingText", "Text1", "A", "Text2"},
                                           EnterCase{"Text2AddDisabled", "Text2", "", "Text2"},
                                           EnterCase{"Text2AddEnabled", "Text2", "A", "Command3"},
                                           EnterCase{"Text3Empty", "Text3", "", "Text3"},
                                           EnterCase{"Text3HoldingAName", "Text3", "page", "Command1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Type, Enter, type, Enter, Enter; file name, Enter, Enter: the page is on
// disk and confirmed.
TEST_F(TextEntryTest, TheKeyboardAloneMakesAPage) {
  driver->TypeInFocus("ホーム ページ");
  driver->PressKeyInFocus(key::kReturn);
  driver->TypeInFocus("http://example.com/~a&b");
  driver->PressKeyInFocus(key::kReturn);
  EXPECT_EQ(driver->FocusName(), "Command3");
  driver->PressKeyInFocus(key::kReturn);
  EXPECT_EQ(driver->FocusName(), "Text1");
  EXPECT_EQ(form->List1->ListCount(), 1);
  // Add disabled itself while it had the focus; no other control may have
  // been handed the focus on the way (List1 would enable Delete).
  EXPECT_FALSE(form->Command4->Enabled());

  form->Text3->SetFocus();
  driver->Type(*form->Text3, "desk");
  driver->PressKey(*form->Text3, key::kReturn);
  EXPECT_EQ(driver->FocusName(), "Command1");
  EXPECT_FALSE(fs::exists(home / "desk.html"));
  driver->PressKeyInFocus(key::kReturn);

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "desk.htmlを生成しました");
  EXPECT_EQ(messages.shown[0].style, MessageStyle::Information);
  EXPECT_EQ(messages.shown[0].title, std::optional<std::string>(""));

  // The same page as the writer makes for the same list on its own.
  TempFolder expectedDir;
  LinkList plain;
  plain.Append("ホーム ページ", "http://example.com/~a&b");
  RecordingMessageBox quiet;
  PageFile page;
  ASSERT_TRUE(WritePage(plain, expectedDir.Str(), "desk", quiet, page));
  EXPECT_EQ(ReadFile(home / "desk.html"), ReadFile(expectedDir / "desk.html"));
}

// A NUL pasted into the file name would cut the path short and replace
// another file; the box drops it, so the page gets the name as shown.
TEST_F(TextEntryTest, APastedNulInTheFileNameReplacesNoOtherFile) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows' clipboard text ends at its first NUL: no NUL can be pasted there";
#endif
  WriteBytes(home / "keep.txt", "kept");
  ASSERT_TRUE(fs::exists(home / "keep.txt"));
  AddLink("A", "a");
  form->Text3->SetFocus();
  driver->Paste(*form->Text3, std::string("keep.txt\0x", 10));
  driver->Click(*form->Command1);

  EXPECT_EQ(form->Text3->Text(), "keep.txtx");
  EXPECT_EQ(ReadFile(home / "keep.txt"), "kept");
  EXPECT_TRUE(fs::exists(home / "keep.txtx.html"));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "keep.txtx.htmlを生成しました");
}

TEST_F(TextEntryTest, GenerateRefusesAnEmptyList) {
  driver->Type(*form->Text3, "desk");
  driver->Click(*form->Command1);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "リンク先が追加されていません");
  EXPECT_FALSE(fs::exists(home / "desk.html"));
}

// Every key first opens the highlighted folder, then acts on the list.
struct FolderKeysCase {
  const char* name;
  std::vector<std::int16_t> keys;
  std::string pathAfter;
  std::string highlightedAfter;
};

class FolderKeysTest : public TextEntryTest, public ::testing::WithParamInterface<FolderKeysCase> {};

TEST_P(FolderKeysTest, TheFolderListFollowsTheKeyboardOneKeyBehind) {
  const FolderKeysCase& c = GetParam();
  Tree tree;
  form->Dir1->SetPath(tree.Path());
  form->Dir1->SetFocus();
  for (const std::int16_t keyCode : c.keys) driver->PressKey(*form->Dir1, keyCode);

  EXPECT_EQ(form->Dir1->Path(), tree.Resolved(c.pathAfter));
  EXPECT_EQ(form->Dir1->List(form->Dir1->ListIndex()), tree.Resolved(c.highlightedAfter));
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FolderKeysTest,
    ::testing::Values(
        // Down once: the current folder again.
        FolderKeysCase{"DownOnce", {key::kDown}, "", "Alpha"},
        // Down twice: opens the first subfolder.
        FolderKeysCase{"DownTwice", {key::kDown, key::kDown}, "Alpha", "Alpha/a1"},
        // Down, Down, Up: opens a1, then highlights its parent.
        FolderKeysCase{"DownDownUp", {key::kDown, key::kDown, key::kUp}, "Alpha/a1", "Alpha"},
        // Up once: highlights the parent.
        FolderKeysCase{"UpOnce", {key::kUp}, "", ".."},
        // Up twice: opens the parent.
        FolderKeysCase{"UpTwice", {key::kUp, key::kUp}, "..", "../.."},
        FolderKeysCase{"ShiftAloneOpensTheHighlightedEntry", {key::kDown, key::kShift}, "Alpha", "Alpha"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextEntryTest, AHeldKeyOpensWhatEachRepeatLeftHighlighted) {
  Tree tree;
  form->Dir1->SetPath(tree.Path());
  form->Dir1->SetFocus();
  driver->HoldKey(*form->Dir1, key::kDown, 2);
  EXPECT_EQ(form->Dir1->Path(), tree.Path("Alpha/a1"));
  EXPECT_EQ(form->Dir1->List(form->Dir1->ListIndex()), tree.Path("Alpha/a1/deep"));
}

// A folder that has gone since the list was filled: a message, and the
// list moves to the nearest folder that is still there; the links stay.
class VanishedFolderTest : public TextEntryTest, public ::testing::WithParamInterface<bool> {};

TEST_P(VanishedFolderTest, IsReportedAndTheListRecovers) {
  const bool byDoubleClick = GetParam();
  AddLink("A", "a");
  Tree tree;
  form->Dir1->SetPath(tree.Path("Alpha"));
  form->Dir1->SetListIndex(0);  // a1
  fs::remove_all(tree.Path("Alpha"));

  if (byDoubleClick) {
    driver->DoubleClickRow(*form->Dir1, driver->CurrentRow(*form->Dir1));
  } else {
    form->Dir1->SetFocus();
    driver->PressKey(*form->Dir1, key::kDown);
  }
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text.rfind("76:", 0), 0u) << messages.shown[0].text;
  EXPECT_EQ(messages.shown[0].title, std::optional<std::string>());
  EXPECT_EQ(form->Dir1->Path(), tree.Path());
  EXPECT_TRUE(programEnd.statuses.empty());
  EXPECT_EQ(form->List1->ListCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, VanishedFolderTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ByADoubleClick" : "ByAKey"; });

// More subfolders than a 16-bit number counts: every one is numbered from
// 0 and the last opens from the keyboard.
TEST_F(TextEntryTest, AFolderOfMoreThan32767SubfoldersOpensToTheLast) {
  constexpr int kSubfolders = 33000;
  // On a memory file system where there is one (Wine shows Linux's as
  // Z:\dev\shm): making them is then quick.
  const fs::path memory = fs::absolute("/dev/shm");
  const TempFolder big(fs::exists(memory) ? memory : fs::temp_directory_path());
  const std::string root = big.Str();
  const auto path = [&](const std::string& name) { return (big.Path() / name).string(); };
  const auto name = [](int i) {
    char text[8];
    std::snprintf(text, sizeof text, "d%05d", i);
    return std::string(text);
  };
  for (int i = 0; i < kSubfolders; ++i) ASSERT_TRUE(fs::create_directory(path(name(i))));
  form->Dir1->SetPath(root);

  EXPECT_EQ(form->Dir1->ListCount(), kSubfolders);
  EXPECT_EQ(form->Dir1->List(-1), root);
  for (int i : {0, 32767, 32768, kSubfolders - 1}) EXPECT_EQ(form->Dir1->List(i), path(name(i)));
  EXPECT_EQ(form->Dir1->List(kSubfolders), std::string());

  form->Dir1->SetListIndex(kSubfolders - 1);
  EXPECT_EQ(form->Dir1->ListIndex(), kSubfolders - 1);
  form->Dir1->SetFocus();
  driver->PressKey(*form->Dir1, key::kShift);  // opens the highlighted entry
  EXPECT_EQ(form->Dir1->Path(), path(name(kSubfolders - 1)));
  EXPECT_EQ(form->Dir1->ListIndex(), -1);
  EXPECT_TRUE(messages.shown.empty());
}

// A folder opened through a symbolic link keeps the path the user took,
// and the page is written there.
TEST_F(TextEntryTest, ASymbolicLinkStaysInThePathTheUserTook) {
#ifdef _WIN32
  GTEST_SKIP() << "making a symbolic link on Windows needs a privilege a user does not have by default";
#endif
  Tree tree;
  fs::create_directory_symlink(tree.Path("Alpha"), tree.Path("link"));
  form->Dir1->SetPath(tree.Path());
  EXPECT_EQ(form->Dir1->List(2), tree.Path("link"));  // Alpha, beta, link
  form->Dir1->SetListIndex(2);
  form->Dir1->SetFocus();
  driver->PressKey(*form->Dir1, key::kShift);

  EXPECT_EQ(form->Dir1->Path(), tree.Path("link"));
  EXPECT_EQ(form->Dir1->List(0), tree.Path("link/a1"));
  EXPECT_EQ(form->Dir1->List(-2), tree.Path());

  AddLink("A", "a");
  form->Text3->SetText("desk");
  driver->Click(*form->Command1);
  EXPECT_TRUE(fs::exists(tree.Path("Alpha/desk.html")));
  EXPECT_EQ(form->Dir1->Path(), tree.Path("link"));
}

}  // namespace
}  // namespace voskel::test
