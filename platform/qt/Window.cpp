/*
 * Builds a fixed-size window from rows of a control table and passes closing and file drops on to
 * handlers. Create makes one control per row and records it by name, so that later rows can be
 * placed inside it; stacking and tab order are then set on the finished controls. Two flags link
 * calls to the events they cause: one lets the window be centred a second time once its frame is
 * known, the other tells a close made by the program from one made by the user.
 */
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
#include <ranges>
#include <stdexcept>
#include <utility>

#include "platform/qt/CommandButton.h"
#include "platform/qt/ControlOf.h"
#include "platform/qt/FolderList.h"
#include "platform/qt/Frame.h"
#include "platform/qt/Label.h"
#include "platform/qt/ListBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TextBox.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WindowIcon.h"

namespace voskel::qt {

Window::Window(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setWindowIcon(WindowIcon());
}

void Window::SetCaption(const std::string& caption) { setWindowTitle(ToQt(caption)); }

void Window::SetClientSize(int widthTwips, int heightTwips) {
  // A fixed size also keeps the user from resizing the window. The frame is not counted in it.
  setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
}

namespace {

// A new control of the row's class in container, with the row's caption and
// input-method mode.
Control* NewControl(const ControlRow& row, QWidget* container) {
  const std::string caption(row.caption);
  switch (row.kind) {
    case ControlClass::TextBox: {
      auto* box = new TextBox(container);
      box->SetImeMode(row.imeMode);
      return box;
    }
    case ControlClass::ListBox:
      return new ListBox(container);
    case ControlClass::DirListBox:
      return new FolderList(container);
    case ControlClass::CommandButton: {
      auto* button = new CommandButton(container);
      button->SetCaption(caption);
      return button;
    }
    case ControlClass::Frame:
      return new Frame(container);
    case ControlClass::Label: {
      auto* label = new Label(container);
      label->SetCaption(caption);
      return label;
    }
  }
  return nullptr;
}

}  // namespace

// Rows must come with containers before their contents. A row without a container goes directly on
// the window, and positions are relative to whichever parent is used.
Control& Window::Create(const ControlRow& row) {
  QWidget* container = this;
  if (!row.container.empty()) {
    const auto found = controls_.find(row.container);
    if (found == controls_.end()) throw std::logic_error("a control's container comes later in the table");
    container = &WidgetOf(*found->second);
  }
  Control* control = NewControl(row, container);
  QWidget& widget = WidgetOf(*control);
  widget.setObjectName(ToQt(std::string(row.name)));
  widget.setGeometry(TwipsToPixels(row.left), TwipsToPixels(row.top), TwipsToPixels(row.width),
                     TwipsToPixels(row.height));
  widget.setEnabled(row.enabled);
  // Set explicitly because Qt does not show a child added to a window that is already visible.
  widget.setVisible(row.visible);
  // If a name occurs twice the first control stays in the map, and later rows naming it as
  // container go there.
  controls_.emplace(std::string(row.name), control);
  return *control;
}

void Window::SetDrawingOrder(std::span<Control* const> frontToBack) {
  // Raising back to front leaves the first control on top.
  for (Control* control : std::views::reverse(frontToBack)) WidgetOf(*control).raise();
}

void Window::SetTabOrder(std::span<Control* const> order) {
  for (std::size_t i = 1; i < order.size(); ++i) {
    // Neighbours are linked from the front, a to b and then b to c, because Qt builds a chain
    // correctly only in that order. Fewer than two controls change nothing.
    QWidget::setTabOrder(&WidgetOf(*order[i - 1]), &WidgetOf(*order[i]));
  }
}

void Window::ShowCentred() {
  // Set before show(), since the events that reveal the frame may arrive from then on.
  centreOnceFramed_ = true;
  // Before the first show only the client area is known.
  CentreFrame();
  show();
  activateWindow();
}

void Window::Close() {
  // close() delivers the close event before it returns, so the flag covers exactly that event and
  // the handler is not called.
  closingFromCode_ = true;
  close();
  closingFromCode_ = false;
}

void Window::CentreFrame() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // Without a native window the margins are zero and the client area alone is centred.
  const QMargins margins = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  // A 400 by 300 client area with margins of 4 at the sides and bottom and 30 on top makes a frame
  // of 408 by 334.
  QRect frame = geometry().marginsAdded(margins);
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());  // a window's position is its frame's
}

bool Window::event(QEvent* event) {
  // The window manager frames the window when it is mapped and moves it
  // into the frame, which tells Qt the frame's extents.
  const bool placed = event->type() == QEvent::Move || event->type() == QEvent::WindowActivate;
  // Moves that arrive while the margins are still zero do not use up the one recentring.
  if (centreOnceFramed_ && placed && windowHandle() != nullptr && !windowHandle()->frameMargins().isNull()) {
    // Cleared first, because the move in CentreFrame can bring another Move event back here.
    centreOnceFramed_ = false;
    CentreFrame();
  }
  return QWidget::event(event);
}

void Window::OnClose(std::function<void()> handler) { onClose_ = std::move(handler); }

void Window::closeEvent(QCloseEvent* event) {
  // The handler is told of the close but cannot refuse it: the event is accepted either way.
  if (onClose_ && !closingFromCode_) onClose_();
  event->accept();
}

void Window::OnDropFiles(std::function<void(const std::vector<std::string>& paths)> handler) {
  onDropFiles_ = std::move(handler);
  // An empty handler turns dropping off again.
  setAcceptDrops(static_cast<bool>(onDropFiles_));
}

namespace {
// The local files among what is dragged.
std::vector<std::string> LocalFiles(const QMimeData* data) {
  std::vector<std::string> paths;
  if (data == nullptr || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls()) {
    // Other URLs, such as web links, are left out, so a mixed drag yields just its local paths, in
    // the file system's own encoding.
    if (url.isLocalFile()) paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  }
  return paths;
}
}  // namespace

void Window::dragEnterEvent(QDragEnterEvent* event) {
  if (onDropFiles_ && !LocalFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void Window::dragMoveEvent(QDragMoveEvent* event) {
  // The same test as on entry, so the answer does not change while the pointer moves over the
  // window.
  if (onDropFiles_ && !LocalFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void Window::dropEvent(QDropEvent* event) {
  const std::vector<std::string> paths = LocalFiles(event->mimeData());
  if (!onDropFiles_ || paths.empty()) return;
  event->acceptProposedAction();
  onDropFiles_(paths);
}

}  // namespace voskel::qt
