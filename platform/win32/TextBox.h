#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "platform/TextBox.h"
#include "platform/win32/ControlOn.h"
#include "platform/win32/MessageFilter.h"

namespace voskel::win32 {

// The text box (platform/TextBox.h) on a single-line Windows EDIT with a
// filter in front of its procedure (MessageFilter): each typed character (WM_CHAR) goes through KeyPress
// first, Enter included; a paste (Ctrl+V, Shift+Insert, the context menu: all WM_PASTE) comes in as one line;
// the input-method mode is applied on every focus.
class TextBox final : public ControlOn<voskel::TextBox>, private MessageFilter {
 public:
  TextBox(HWND parent, int id, RECT place, HFONT font, DWORD state = WS_VISIBLE);
  ~TextBox() override;

  void Command(WORD notification) override;

  std::string Text() const override;
  void SetText(const std::string& text) override;
  void OnChange(std::function<void()> handler) override;
  void OnKeyPress(KeyPressHandler handler) override;
  void SetImeMode(ImeMode mode) override;

 private:
  bool Filter(HWND control, UINT message, WPARAM w, LPARAM l, LRESULT& result) override;
  LRESULT Character(WPARAM code, LPARAM l);
  void Paste();

  std::function<void()> onChange_;
  KeyPressHandler onKeyPress_;
  ImeMode imeMode_ = ImeMode::NoControl;
};

}  // namespace voskel::win32
