#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "platform/CommandButton.h"
#include "platform/win32/ControlOn.h"
#include "platform/win32/MessageFilter.h"

namespace voskel::win32 {

// The default look's rule for a push button, given each message the button
// gets: taken with the focus, given up when the focus goes to another control
// of the same window.
void FollowFocusWithDefaultLook(HWND button, UINT message, WPARAM w);

// The push button (platform/CommandButton.h) on a Windows BUTTON. Click
// comes with BN_CLICKED: a mouse click, Space, or Enter, which the window's
// message loop turns into a click of the focused button. While it has the
// focus the button shows as the default one, as in a dialog, since Enter
// presses it; it keeps that look until the focus moves to another control
// of its window.
class CommandButton final : public ControlOn<voskel::CommandButton>, private MessageFilter {
 public:
  CommandButton(HWND parent, int id, RECT place, HFONT font, const std::string& caption = "",
                DWORD state = WS_VISIBLE);
  ~CommandButton() override;

  void Command(WORD notification) override;

  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override;
  void OnClick(std::function<void()> handler) override;

 private:
  bool Filter(HWND control, UINT message, WPARAM w, LPARAM l, LRESULT& result) override;

  std::string caption_;
  std::function<void()> onClick_;
};

}  // namespace voskel::win32
