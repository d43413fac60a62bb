#pragma once

#include <QWidget>
#include <functional>
#include <string>

namespace voskel {

// A fixed-size top-level window with a title, a thin border, the system
// menu and the close box, and no minimize or maximize button.
class Window : public QWidget {
 public:
  explicit Window(QWidget* parent = nullptr);

  void SetCaption(const std::string& caption);
  // Fixes the client area; the user cannot resize the window.
  void SetClientSize(int widthPixels, int heightPixels);
  // Places the window, frame included, in the centre of the screen. The
  // frame is known only once the window manager has framed the shown
  // window; the window is centred again then.
  void CentreOnScreen();
  // Runs when the user closes the window from its title bar (close box,
  // system menu, Alt+F4). The window closes whatever it does.
  void OnClose(std::function<void()> handler);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CentreFrame();

  std::function<void()> onClose_;
  bool centreOnceFramed_ = false;
};

}  // namespace voskel
