#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "platform/qt/QtServices.h"
#include "platform/qt/StartApplication.h"
#include "platform/qt/ToolkitOptions.h"
#include "platform/qt/ToolkitTexts.h"
#include "ui/CommandLine.h"
#include "ui/Form1.h"

int main(int argc, char** argv) {
  if (const std::optional<int> status = voskel::AnswerWithoutWindow(argc, argv)) return *status;
  // Named before the display, which an unknown option never gets to.
  if (const std::optional<int> status = voskel::RefuseUnknownOption(
          voskel::ParseCommandLine(voskel::WithoutToolkitOptions(voskel::ArgumentsOf(argc, argv))))) {
    return *status;
  }
  if (!voskel::HasDisplay()) {
    std::fputs("voskel: no display to open its window on (set DISPLAY or WAYLAND_DISPLAY)\n", stderr);
    return 2;
  }
  // Takes Qt's own options out of argv.
  const std::unique_ptr<QApplication> app = voskel::StartApplication(argc, argv);
  const voskel::CommandLine commandLine = voskel::ParseCommandLine(voskel::ArgumentsOf(argc, argv));
  if (const std::optional<int> status = voskel::RefuseUnknownOption(commandLine)) return *status;
  QApplication::setApplicationName(QStringLiteral("voskel"));
  QApplication::setDesktopFileName(QStringLiteral("io.voskel.Voskel"));

  // Japanese menus and buttons of the toolkit in every locale, where Qt's
  // translation is installed.
  voskel::LoadJapaneseToolkitTexts();

  voskel::QtMessageBox messages;
  voskel::QtProgramEnd programEnd;
  voskel::Form1 form(messages, programEnd);
  if (!form.Start()) return 1;
  if (!commandLine.files.empty()) {
    QTimer::singleShot(0, &form, [&] { form.ImportFiles(commandLine.files); });
  }
  return QApplication::exec();
}
