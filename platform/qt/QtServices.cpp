#include "platform/qt/QtServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <cstdlib>

#include "platform/qt/EmptyTitle.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowIcon.h"

namespace voskel::qt {

void QtMessageBox::Show(const std::string& text, MessageStyle style,
                        const std::optional<std::string>& title) {
  // Parented to the active window so that it opens over it, not somewhere
  // on the screen.
  QMessageBox box(QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQt(text));
  box.setIcon(style == MessageStyle::Information ? QMessageBox::Information : QMessageBox::NoIcon);
  box.setWindowIcon(WindowIcon(kMessageIconSide));
  box.setStandardButtons(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  if (!title) {
    box.setWindowTitle(QString::fromUtf8(kApplicationTitle));
  } else if (title->empty()) {
    KeepTitleEmpty(box);
  } else {
    box.setWindowTitle(ToQt(*title));
  }
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

void QtProgramEnd::End(int status) {
  // Leaves every running event loop, a message box's included.
  QCoreApplication::exit(status);
}

namespace {
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}
}  // namespace

bool HasDisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM"); }

}  // namespace voskel::qt
