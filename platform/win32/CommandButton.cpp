#include "platform/win32/CommandButton.h"

#include <commctrl.h>

#include <utility>

#include "platform/windows/WideText.h"

namespace voskel::win32 {

namespace {
constexpr UINT_PTR kSubclassId = 1;
}  // namespace

CommandButton::CommandButton(HWND parent, int id, RECT place, HFONT font)
    : ControlOn(
          CreateChild(L"BUTTON", L"", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, parent, id, place, font)) {
  SetWindowSubclass(hwnd_, Procedure, kSubclassId, 0);
}

CommandButton::~CommandButton() { RemoveWindowSubclass(hwnd_, Procedure, kSubclassId); }

void CommandButton::Command(WORD notification) {
  if (notification == BN_CLICKED && onClick_) onClick_();
}

void CommandButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  // A doubled '&' shows as itself instead of marking an access key.
  std::wstring text;
  for (const wchar_t c : Widen(caption)) text += c == L'&' ? std::wstring(L"&&") : std::wstring(1, c);
  SetWindowTextW(hwnd_, text.c_str());
}

void CommandButton::OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

LRESULT CALLBACK CommandButton::Procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR /*id*/,
                                          DWORD_PTR /*self*/) {
  if (message == WM_SETFOCUS) SendMessageW(hwnd, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  if (message == WM_KILLFOCUS) SendMessageW(hwnd, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  return DefSubclassProc(hwnd, message, w, l);
}

}  // namespace voskel::win32
