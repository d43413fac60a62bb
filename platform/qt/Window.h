#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/Window.h"

namespace voskel::qt {

// The window (platform/Window.h) on a top-level QWidget, with the program's
// icon. Places and sizes in twips become pixels at the logical DPI of the
// primary screen.
class Window : public QWidget, public voskel::Window {
 public:
  explicit Window(QWidget* parent = nullptr);

  void SetCaption(const std::string& caption) override;
  void SetClientSize(int widthTwips, int heightTwips) override;
  Control& Create(const ControlRow& row) override;
  void SetDrawingOrder(std::span<Control* const> frontToBack) override;
  void SetTabOrder(std::span<Control* const> order) override;
  // The frame is known only once the window manager has framed the shown
  // window; the window is centred again then.
  void ShowCentred() override;
  void Close() override;
  void OnClose(std::function<void()> handler) override;
  void OnDropFiles(std::function<void(const std::vector<std::string>& paths)> handler) override;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Places the window, frame included, in the centre of the screen.
  void CentreFrame();

  std::map<std::string, Control*, std::less<>> controls_;  // by name, to find containers
  std::function<void()> onClose_;
  std::function<void(const std::vector<std::string>&)> onDropFiles_;
  bool centreOnceFramed_ = false;
  bool closingFromCode_ = false;
};

}  // namespace voskel::qt
