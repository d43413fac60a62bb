#include <QApplication>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>
#include <cstdio>

#include "platform/qt/QtServices.h"
#include "platform/qt/ToolkitTexts.h"
#include "ui/CommandLine.h"
#include "ui/Form1.h"

int main(int argc, char** argv) {
  if (const std::optional<int> status = voskel::AnswerWithoutWindow(argc, argv)) return *status;
  if (!voskel::HasDisplay()) {
    std::fputs("voskel: no display to open its window on (set DISPLAY or WAYLAND_DISPLAY)\n", stderr);
    return 2;
  }
  QApplication app(argc, argv);  // takes Qt's own options out of argv
  const voskel::CommandLine commandLine = voskel::ParseCommandLine(voskel::ArgumentsOf(argc, argv));
  if (const std::optional<int> status = voskel::RefuseUnknownOption(commandLine)) return *status;
  QApplication::setApplicationName(QStringLiteral("voskel"));
  QApplication::setDesktopFileName(QStringLiteral("io.voskel.Voskel"));

  // Japanese menus and buttons of the toolkit in every locale, where Qt's
  // translation is installed.
  voskel::LoadJapaneseToolkitTexts();

  voskel::QtMessageBox messages;
  voskel::QtProgramEnd programEnd;
  voskel::Form1 form(messages, programEnd, [](const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
  });
  if (!form.Start()) return 1;
  if (!commandLine.files.empty()) {
    QTimer::singleShot(0, &form, [&] { form.ImportFiles(commandLine.files); });
  }
  return QApplication::exec();
}
