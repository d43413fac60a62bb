#include <QApplication>
#include <cstdio>

#include "platform/qt/QtServices.h"
#include "ui/Form1.h"

int main(int argc, char** argv) {
  if (!voskel::HasDisplay()) {
    std::fputs("voskel: no display to open its window on (set DISPLAY or WAYLAND_DISPLAY)\n", stderr);
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("voskel"));
  QApplication::setDesktopFileName(QStringLiteral("io.voskel.Voskel"));

  voskel::QtMessageBox messages;
  voskel::QtProgramEnd programEnd;
  voskel::Form1 form(messages, programEnd);
  if (!form.Start()) return 1;
  return QApplication::exec();
}
