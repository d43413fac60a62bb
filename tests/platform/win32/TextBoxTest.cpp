/*
 * Drives real single-line text boxes in a shown window by sending them window messages, then
 * compares their text, the changes they reported and their input method state. The fixture builds
 * the window and both boxes anew for each test and appends the first box's text to a shared list
 * whenever its change handler runs. Characters, pastes and focus changes are sent directly rather
 * than queued, so their effects can be checked on the next line without running a message loop.
 */
#include <windows.h>
// The rest after windows.h, which imm.h needs.
#include <gtest/gtest.h>
#include <imm.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/TextBox.h"
#include "platform/win32/Toolkit.h"
#include "platform/win32/Window.h"
#include "platform/windows/WideText.h"

namespace voskel::test {
namespace {

ControlRow BoxRow(std::string_view name, int top, ImeMode mode) {
  return {name, ControlClass::TextBox, "", 240, top, 2400, 330, "", true, true, 0, mode};
}

// Two text boxes in a shown window: Text1 with the input method on in
// hiragana, Text2 with it off.
class Win32TextBoxTest : public ::testing::Test {
 protected:
  // The casts are to references, so a control of another class throws here instead of leaving a
  // null pointer for the tests.
  Win32TextBoxTest()
      : box_(dynamic_cast<win32::TextBox&>(window_.Create(BoxRow("Text1", 240, ImeMode::Hiragana)))),
        other_(dynamic_cast<win32::TextBox&>(window_.Create(BoxRow("Text2", 720, ImeMode::Off)))) {
    window_.SetClientSize(4680, 1500);
    window_.ShowCentred();
    box_.OnChange([this] { changes_.push_back(box_.Text()); });
  }
  void Type(wchar_t c) { SendMessageW(box_.Handle(), WM_CHAR, c, 1); }
  // The block has room for the terminating null, which CF_UNICODETEXT requires. Once
  // SetClipboardData succeeds the system owns the memory, so it is not freed here.
  static void PutOnClipboard(const std::wstring& text, HWND owner) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(data), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
  }

  win32::Toolkit toolkit_;
  // Must stay declared before the two references, which are initialised from it.
  win32::Window window_;
  win32::TextBox& box_;
  win32::TextBox& other_;
  std::vector<std::string> changes_;
};

TEST_F(Win32TextBoxTest, KeyPressSeesEachCharacterFirstAndMayDiscardOrReplaceIt) {
  struct Case {
    const char* before;
    wchar_t typed;
    // Zero is a replacement too: it discards the character, whereas none leaves KeyAscii
    // untouched.
    std::optional<std::int16_t> replacement;  // none: left as it is
    const char* after;
  };
  const Case cases[] = {
      {"", L'a', std::nullopt, "a"},
      {"", L'a', 0, ""},
      {"", L'a', L'b', "b"},
      {"x", L'\r', std::nullopt, "x"},  // Enter types no line break
      {"x", L'\n', std::nullopt, "x"},  // nor does Ctrl+Enter
      {"ab", L'c', 8, "a"},             // Backspace edits
      {"", L'a', 0x3042, "あ"},
      {"", L'a', 1, ""},  // other control codes type nothing
  };
  for (const Case& c : cases) {
    box_.SetText(c.before);
    std::vector<std::int16_t> seen;
    box_.OnKeyPress([&](std::int16_t& KeyAscii) {
      // Recorded before the replacement, so the check below is on the character as typed.
      seen.push_back(KeyAscii);
      if (c.replacement) KeyAscii = *c.replacement;
    });
    Type(c.typed);
    EXPECT_EQ(seen, std::vector<std::int16_t>{static_cast<std::int16_t>(c.typed)}) << c.after;
    EXPECT_EQ(box_.Text(), c.after) << static_cast<int>(c.typed);
  }
}

TEST_F(Win32TextBoxTest, SetTextRunsChangeBeforeItReturnsAndKeepsOneLine) {
  box_.SetText("a");
  EXPECT_EQ(changes_, std::vector<std::string>{"a"});
  box_.SetText("a");  // no change
  EXPECT_EQ(changes_.size(), 1u);
  // Breaks at the ends vanish and the run in the middle becomes one space, giving "x y".
  box_.SetText("\r\nx\r\n\r\ny\n");
  // The explicit length keeps the null inside the string; without it the text would end at "p".
  box_.SetText(std::string("p\0q", 3));
  EXPECT_EQ(changes_, (std::vector<std::string>{"a", "x y", "pq"}));
  box_.SetText("ﾘﾝｸ先 😀");
  EXPECT_EQ(box_.Text(), "ﾘﾝｸ先 😀");
}

TEST_F(Win32TextBoxTest, PasteBringsOneLine) {
  box_.SetText("<>");
  // Puts the caret between the two brackets, so the paste must land inside them.
  SendMessageW(box_.Handle(), EM_SETSEL, 1, 1);
  PutOnClipboard(L"\r\nline1\r\n\r\nline2\n", window_.Handle());
  SendMessageW(box_.Handle(), WM_PASTE, 0, 0);
  EXPECT_EQ(box_.Text(), "<line1 line2>");
  EXPECT_EQ(changes_.back(), "<line1 line2>");
}

TEST_F(Win32TextBoxTest, InputMethodModeIsSetOnEveryFocus) {
  HIMC context = ImmGetContext(box_.Handle());
  if (context == nullptr) GTEST_SKIP() << "no input context (Wine's null driver)";
  ImmReleaseContext(box_.Handle(), context);
  struct State {
    bool open;
    DWORD conversion;
  };
  const auto stateOf = [](HWND box) {
    HIMC imc = ImmGetContext(box);
    DWORD conversion = 0;
    DWORD sentence = 0;
    ImmGetConversionStatus(imc, &conversion, &sentence);
    const State state{ImmGetOpenStatus(imc) != FALSE, conversion};
    ImmReleaseContext(box, imc);
    return state;
  };
  // The second round returns to a box that has already had the focus, so setting the mode only the
  // first time would fail.
  for (int round = 0; round < 2; ++round) {
    box_.SetFocus();
    const State on = stateOf(box_.Handle());
    EXPECT_TRUE(on.open);
    // The katakana bit is in the mask but not in the expected value, so full-width katakana fails
    // as well.
    EXPECT_EQ(on.conversion & (IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE | IME_CMODE_KATAKANA),
              static_cast<DWORD>(IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE));
    other_.SetFocus();
    EXPECT_FALSE(stateOf(other_.Handle()).open);
  }
}

}  // namespace
}  // namespace voskel::test
