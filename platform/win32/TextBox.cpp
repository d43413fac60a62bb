#include "platform/win32/TextBox.h"

#include <utility>

#include "platform/KeyCodes.h"
#include "platform/win32/InputMethod.h"
#include "platform/win32/OneLine.h"
#include "platform/windows/WideText.h"

namespace voskel::win32 {

namespace {

constexpr std::int16_t kKeyAsciiBackspace = 8;

std::wstring WindowText(HWND hwnd) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring ClipboardText(HWND owner) {
  std::wstring text;
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace

TextBox::TextBox(HWND parent, int id, RECT place, HFONT font, DWORD state)
    : ControlOn(CreateChild(L"EDIT", L"", state | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, parent, id,
                            place, font)) {
  // No length limit (an EDIT stops at 32,767 characters by default).
  SendMessageW(hwnd_, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
  InstallFilter(hwnd_, *this);
}

// The window itself goes with ControlOn.
TextBox::~TextBox() {
  if (IsWindow(hwnd_)) RemoveFilter(hwnd_, *this);
}

void TextBox::Command(WORD notification) {
  if (notification == EN_CHANGE && onChange_) onChange_();
}

std::string TextBox::Text() const { return Narrow(WindowText(hwnd_)); }

// Made one line first, so that setting what the box already shows is no
// change. Windows sends EN_CHANGE from within SetWindowText, so the Change
// handler has run when this returns. The caret goes to the end, where
// typing goes on.
void TextBox::SetText(const std::string& text) {
  const std::wstring line = OneLine(Widen(text));
  if (line == WindowText(hwnd_)) return;
  SetWindowTextW(hwnd_, line.c_str());
  const auto end = static_cast<WPARAM>(GetWindowTextLengthW(hwnd_));
  SendMessageW(hwnd_, EM_SETSEL, end, static_cast<LPARAM>(end));
}

void TextBox::OnChange(std::function<void()> handler) { onChange_ = std::move(handler); }
void TextBox::OnKeyPress(KeyPressHandler handler) { onKeyPress_ = std::move(handler); }
void TextBox::SetImeMode(ImeMode mode) { imeMode_ = mode; }

bool TextBox::Filter(HWND control, UINT message, WPARAM w, LPARAM l, LRESULT& result) {
  switch (message) {
    case WM_GETDLGCODE:
      // Enter reaches the box (and KeyPress) even under a dialog manager;
      // Tab still moves the focus.
      if (l == 0 || reinterpret_cast<const MSG*>(l)->message != WM_KEYDOWN || w != VK_RETURN) return false;
      result = PassOn(control, message, w, l) | DLGC_WANTMESSAGE;
      return true;
    case WM_CHAR:
      result = Character(w, l);
      return true;
    case WM_PASTE:
      Paste();
      result = 0;
      return true;
    case WM_SETFOCUS:
      result = PassOn(control, message, w, l);
      ApplyImeMode(control, imeMode_);
      return true;
    default:
      return false;
  }
}

LRESULT TextBox::Character(WPARAM code, LPARAM l) {
  // A code outside 16 bits (none that a keyboard types) is the box's alone.
  std::int16_t KeyAscii = static_cast<std::int16_t>(code);
  if (onKeyPress_ && code <= 0xFFFF) onKeyPress_(KeyAscii);
  const auto given = static_cast<WPARAM>(static_cast<std::uint16_t>(KeyAscii));
  // A single-line box takes no line break (an EDIT would only beep).
  if (KeyAscii == 0 || KeyAscii == kKeyAsciiEnter || KeyAscii == kKeyAsciiCtrlEnter) return 0;
  if (given == code) return PassOn(hwnd_, WM_CHAR, code, l);
  // A replacement is typed if it is a character; of the control codes only
  // Backspace edits.
  if (KeyAscii == kKeyAsciiBackspace || given >= 0x20) {
    if (given != 0x7F) return PassOn(hwnd_, WM_CHAR, given, l);
  }
  return 0;
}

void TextBox::Paste() {
  if (GetWindowLongW(hwnd_, GWL_STYLE) & ES_READONLY) return;
  const std::wstring line = OneLine(ClipboardText(hwnd_));
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // Like the box's own paste, nothing pasted over nothing selected is no change.
  if (line.empty() && start == end) return;
  SendMessageW(hwnd_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
}

}  // namespace voskel::win32
