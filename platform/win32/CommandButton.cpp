#include "platform/win32/CommandButton.h"

#include <utility>

#include "platform/windows/WideText.h"

namespace voskel::win32 {

namespace {
// A doubled '&' shows as itself instead of marking an access key.
std::wstring ButtonText(const std::string& caption) {
  std::wstring text;
  for (const wchar_t c : Widen(caption)) text += c == L'&' ? std::wstring(L"&&") : std::wstring(1, c);
  return text;
}
}  // namespace

CommandButton::CommandButton(HWND parent, int id, RECT place, HFONT font, const std::string& caption,
                             DWORD state)
    : ControlOn(CreateChild(L"BUTTON", ButtonText(caption), state | WS_TABSTOP | BS_PUSHBUTTON, 0, parent, id,
                            place, font)),
      caption_(caption) {
  InstallFilter(hwnd_, *this);
}

// The window itself goes with ControlOn.
CommandButton::~CommandButton() {
  if (IsWindow(hwnd_)) RemoveFilter(hwnd_, *this);
}

void CommandButton::Command(WORD notification) {
  if (notification == BN_CLICKED && onClick_) onClick_();
}

void CommandButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  SetWindowTextW(hwnd_, ButtonText(caption).c_str());
}

void CommandButton::OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

// As in a dialog, the look stays while the focus is in another window (the
// window inactive, a message box over it): it goes to another control of
// the window when the focus does. (Each change costs a trip to Wine's
// server and two repaints, on every switch between windows otherwise.)
void FollowFocusWithDefaultLook(HWND button, UINT message, WPARAM w) {
  if (message != WM_SETFOCUS && message != WM_KILLFOCUS) return;
  const bool isDefault = (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
  if (message == WM_SETFOCUS && !isDefault) SendMessageW(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  if (message == WM_KILLFOCUS && isDefault) {
    const auto to = reinterpret_cast<HWND>(w);
    if (to != nullptr && GetAncestor(to, GA_ROOT) == GetAncestor(button, GA_ROOT)) {
      SendMessageW(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
  }
}

bool CommandButton::Filter(HWND control, UINT message, WPARAM w, LPARAM /*l*/, LRESULT& /*result*/) {
  FollowFocusWithDefaultLook(control, message, w);
  return false;
}

}  // namespace voskel::win32
