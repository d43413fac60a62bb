#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Toolkit.h"
#include "platform/win32/AccessibleName.h"
#include "platform/win32/ComOnDemand.h"

namespace voskel::win32 {

// The modal message box: MessageBoxW, owned by the active window.
class Win32MessageBox final : public voskel::MessageBox {
 public:
  void Show(const std::string& text, MessageStyle style, const std::optional<std::string>& title) override;
};

// Leaves the message loop, and any modal loop running inside it (a message
// box's), with the status.
class Win32ProgramEnd final : public ProgramEnd {
 public:
  void End(int status) override;
};

// The toolkit (platform/Toolkit.h) on Windows' own controls. Making it
// loads the common controls (version 6 with the program's manifest, so the
// controls take the system's visual style).
class Toolkit final : public voskel::Toolkit {
 public:
  Toolkit();
  ~Toolkit() override;
  Toolkit(const Toolkit&) = delete;
  Toolkit& operator=(const Toolkit&) = delete;

  std::unique_ptr<voskel::Window> NewWindow() override;
  voskel::MessageBox& Messages() override { return messages_; }
  ProgramEnd& End() override { return end_; }
  // Posted to a message-only window: it runs from the message loop, or from
  // a message box's modal loop if one is open then.
  void Later(std::function<void()> task) override;
  bool OpenDocument(const std::string& path) override;
  // The message loop. Each key message goes to its window first (Tab,
  // Shift+Tab and Enter on a button: Window::Key).
  int Run() override;
  // One message of the loop: a key to its window first (Tab, Shift+Tab,
  // Enter on a button), else translated into characters and dispatched.
  static void Handle(MSG& message);

 private:
  static LRESULT CALLBACK LaterProcedure(HWND hwnd, UINT message, WPARAM w, LPARAM l);

  Win32MessageBox messages_;
  Win32ProgramEnd end_;
  ComOnDemand com_;       // for the screen readers' names and for opening pages
  NamesOnRequest names_;  // ended before COM
  HWND later_ = nullptr;  // message-only, made by the first Later
  std::deque<std::function<void()>> tasks_;
};

}  // namespace voskel::win32
