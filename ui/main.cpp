#include <QApplication>
#include <cstdio>

#include "platform/qt/QtServices.h"
#include "platform/qt/ToolkitTexts.h"
#include "ui/Form1.h"

int main(int argc, char** argv) {
  if (!voskel::HasDisplay()) {
    std::fputs("voskel: no display to open its window on (set DISPLAY or WAYLAND_DISPLAY)\n", stderr);
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("voskel"));
  QApplication::setDesktopFileName(QStringLiteral("io.voskel.Voskel"));

  // Japanese menus and buttons of the toolkit in every locale, where Qt's
  // translation is installed.
  voskel::LoadJapaneseToolkitTexts();

  voskel::QtMessageBox messages;
  voskel::QtProgramEnd programEnd;
  voskel::Form1 form(messages, programEnd);
  if (!form.Start()) return 1;
  return QApplication::exec();
}
