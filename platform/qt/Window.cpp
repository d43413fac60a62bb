#include "platform/qt/Window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <utility>

#include "platform/qt/QtText.h"

namespace voskel {

Window::Window(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {}

void Window::SetCaption(const std::string& caption) { setWindowTitle(ToQt(caption)); }

void Window::SetClientSize(int widthPixels, int heightPixels) { setFixedSize(widthPixels, heightPixels); }

void Window::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // Before the first show the frame is not known yet; the client area is.
  QRect frame = frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

void Window::OnClose(std::function<void()> handler) { onClose_ = std::move(handler); }

void Window::closeEvent(QCloseEvent* event) {
  if (onClose_) onClose_();
  event->accept();
}

}  // namespace voskel
