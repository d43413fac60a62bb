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
  // Places the window in the centre of the screen.
  void CentreOnScreen();
  // Runs when the user closes the window from its title bar (close box,
  // system menu, Alt+F4). The window closes whatever it does.
  void OnClose(std::function<void()> handler);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> onClose_;
};

}  // namespace voskel
