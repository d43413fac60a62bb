#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace voskel {

// A fixed-size top-level window with a title, a thin border, the system
// menu and the close box, and no minimize or maximize button.
class Window : public QWidget {
 public:
  explicit Window(QWidget* parent = nullptr);

  void SetCaption(const std::string& caption);
  // Fixes the client area; the user cannot resize the window.
  void SetClientSize(int widthPixels, int heightPixels);
  // Places the window, frame included, in the centre of the screen; one
  // larger than the screen's work area at its top left corner. The
  // frame is known only once the window manager has framed the shown
  // window; the window is centred again then.
  void CentreOnScreen();
  // Runs when the user closes the window from its title bar (close box,
  // system menu, Alt+F4). The window closes whatever it does.
  void OnClose(std::function<void()> handler);
  // Runs with the local paths of the files dropped onto the window, in the
  // order of the drop. Until a handler is set the window takes no drops.
  void OnDropFiles(std::function<void(const std::vector<std::string>& paths)> handler);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CentreFrame();

  std::function<void()> onClose_;
  std::function<void(const std::vector<std::string>&)> onDropFiles_;
  bool centreOnceFramed_ = false;
};

}  // namespace voskel
