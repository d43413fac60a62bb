/*
 * Empties a window's X11 title properties each time the window gets a show event. KeepTitleEmpty
 * clears the Qt title and attaches an event filter, which then does the work on each show. Where
 * Qt isn't running on X11, the native step returns without doing anything.
 */
#include "platform/qt/EmptyTitle.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace voskel::qt {

namespace {

// Waits for the server's reply, which the caller of xcb must free. Without a reply the result is
// XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

void EmptyTitleProperties(QWidget& window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t netWmName = Atom(connection, "_NET_WM_NAME");
  const xcb_atom_t utf8String = Atom(connection, "UTF8_STRING");
  // If either atom is missing, the older WM_NAME below is still emptied.
  if (netWmName != XCB_ATOM_NONE && utf8String != XCB_ATOM_NONE) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmName, utf8String, 8, 0, nullptr);
  }
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                      nullptr);
  // xcb buffers requests; this sends them now.
  xcb_flush(connection);
}

// The show event comes after the native window is made and its title set,
// and before it is mapped: the window manager reads the title on mapping.
class EmptyTitleOnShow : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType())
      EmptyTitleProperties(*static_cast<QWidget*>(watched));
    // False lets the window handle the event as usual.
    return false;
  }
};

}  // namespace

void KeepTitleEmpty(QWidget& window) {
  window.setWindowTitle(QString());
  // The window is the filter's parent and deletes it.
  window.installEventFilter(new EmptyTitleOnShow(&window));
}

}  // namespace voskel::qt
