#include "platform/qt/Window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/qt/AccessibleInterfaces.h"
#include "platform/qt/QtText.h"

namespace voskel {

Window::Window(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  InstallAccessibleInterfaces();
}

void Window::SetCaption(const std::string& caption) { setWindowTitle(ToQt(caption)); }

void Window::SetClientSize(int widthPixels, int heightPixels) { setFixedSize(widthPixels, heightPixels); }

void Window::CentreOnScreen() {
  centreOnceFramed_ = true;
  // Before the first show only the client area is known.
  CentreFrame();
}

void Window::CentreFrame() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QMargins margins = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  QRect frame = geometry().marginsAdded(margins);
  const QRect area = screen->availableGeometry();
  frame.moveCenter(area.center());
  // A frame larger than the work area keeps its title bar on it.
  frame.moveTop(std::max(frame.top(), area.top()));
  frame.moveLeft(std::max(frame.left(), area.left()));
  move(frame.topLeft());  // a window's position is its frame's
}

bool Window::event(QEvent* event) {
  // The window manager frames the window when it is mapped and moves it
  // into the frame, which tells Qt the frame's extents.
  const bool placed = event->type() == QEvent::Move || event->type() == QEvent::WindowActivate;
  if (centreOnceFramed_ && placed && windowHandle() != nullptr && !windowHandle()->frameMargins().isNull()) {
    centreOnceFramed_ = false;
    CentreFrame();
  }
  return QWidget::event(event);
}

void Window::OnClose(std::function<void()> handler) { onClose_ = std::move(handler); }

void Window::closeEvent(QCloseEvent* event) {
  if (onClose_) onClose_();
  event->accept();
}

void Window::OnDropFiles(std::function<void(const std::vector<std::string>& paths)> handler) {
  onDropFiles_ = std::move(handler);
  setAcceptDrops(static_cast<bool>(onDropFiles_));
}

namespace {
// The local files among what is dragged.
std::vector<std::string> LocalFiles(const QMimeData* data) {
  std::vector<std::string> paths;
  if (data == nullptr || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  }
  return paths;
}
}  // namespace

void Window::dragEnterEvent(QDragEnterEvent* event) {
  if (onDropFiles_ && !LocalFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void Window::dragMoveEvent(QDragMoveEvent* event) {
  if (onDropFiles_ && !LocalFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void Window::dropEvent(QDropEvent* event) {
  const std::vector<std::string> paths = LocalFiles(event->mimeData());
  if (!onDropFiles_ || paths.empty()) return;
  event->acceptProposedAction();
  onDropFiles_(paths);
}

}  // namespace voskel
