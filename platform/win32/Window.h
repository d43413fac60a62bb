#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Window.h"
#include "platform/win32/NativeControl.h"

namespace voskel::win32 {

// The window (platform/Window.h) on a Windows top-level window with a fixed
// border, a caption, the system menu and the close box. Places and sizes in
// twips become pixels at the DPI of the window's monitor, again when the
// window moves to a monitor of another DPI; the controls use the font of
// native dialogs. The controls of a frame are children of the window,
// offset by the frame's place and put in front of it.
//
// Windows' dialog manager would take the tab order from the drawing order;
// here they differ, so the message loop (Toolkit) asks the window first
// about each key (Key): Tab and Shift+Tab follow the tab order, Enter
// presses the focused button.
class Window final : public voskel::Window {
 public:
  Window();
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The window behind a top-level handle, or null.
  static Window* Of(HWND hwnd);

  // Null until the window is made: for its first control, or to be shown.
  HWND Handle() const { return hwnd_; }
  // The name of a control of the window in its table; "" for any other window.
  std::string NameOf(HWND control) const;

  // A key message for the window or one of its controls: true when the
  // window has acted on it, and the message is not to be dispatched.
  bool Key(const MSG& message);

  void SetCaption(const std::string& caption) override;
  void SetClientSize(int widthTwips, int heightTwips) override;
  Control& Create(const ControlRow& row) override;
  void SetDrawingOrder(std::span<Control* const> frontToBack) override;
  void SetTabOrder(std::span<Control* const> order) override;
  void ShowCentred() override;
  void Close() override;
  void OnClose(std::function<void()> handler) override;
  void OnDropFiles(std::function<void(const std::vector<std::string>& paths)> handler) override;

 private:
  // One control and its place in the client area, in twips.
  struct Placed {
    std::string name;
    std::unique_ptr<Control> control;
    HWND hwnd;
    int left;
    int top;
    int width;
    int height;
    std::string container;
    bool takesFocus;
  };

  // The class of the program's windows, registered once.
  static ATOM Class();
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l);
  // The window's handle, the window made first if it is not yet.
  HWND Made();
  // The frame around the client area at the window's DPI, in pixels.
  SIZE FrameSize() const;
  // Sizes the frame, centred while the window is not shown.
  void Place(int frameWidth, int frameHeight);
  void FitClientArea(SIZE frame);
  LRESULT Receive(UINT message, WPARAM w, LPARAM l);
  const Placed* Find(const Control& control) const;
  // The control of the window behind a handle, or null.
  NativeControl* ControlOf(HWND control) const;
  RECT PixelsOf(const Placed& placed) const;
  // Places the controls and sizes the client area at dpi, with its font.
  void Layout(UINT dpi);
  void MoveFocus(bool forward);
  // Stacks the controls front to back in this order, with as few moves as
  // can be.
  void Restack(const std::vector<HWND>& wanted);
  void DropFiles(HDROP drop);

  HWND hwnd_;  // null until made
  UINT dpi_;
  HFONT font_;
  std::vector<Placed> controls_;  // in the order of the table
  // The controls front to back, as Windows stacks them: each new one
  // behind the others, then as SetDrawingOrder moves them. Kept here
  // rather than asked for, which costs a trip to the system per control.
  std::vector<HWND> stack_;
  std::vector<HWND> tabOrder_;
  std::wstring caption_;
  int clientWidth_ = 0;  // twips
  int clientHeight_ = 0;
  HWND lastFocus_ = nullptr;  // given back when the window is activated again
  std::function<void()> onClose_;
  std::function<void(const std::vector<std::string>&)> onDropFiles_;
};

}  // namespace voskel::win32
