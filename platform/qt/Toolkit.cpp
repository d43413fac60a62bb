/*
 * Sets the application up once, then runs windows, deferred tasks and the event loop on it.
 */
#include "platform/qt/Toolkit.h"

#include <QDesktopServices>
#include <QTimer>
#include <QUrl>
#include <utility>

#include "platform/MessageBox.h"
#include "platform/qt/AccessibleInterfaces.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ToolkitTexts.h"
#include "platform/qt/Window.h"

namespace voskel::qt {

Toolkit::Toolkit(int& argc, char** argv) : application_(argc, argv) {
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  QApplication::setDesktopFileName(QStringLiteral("io.voskel.Voskel"));
  LoadJapaneseToolkitTexts();
  InstallAccessibleInterfaces();
}

std::unique_ptr<voskel::Window> Toolkit::NewWindow() { return std::make_unique<Window>(); }

// A zero timer runs the task once control is back in the event loop, not inside this call; it is
// dropped if application_ is destroyed first.
void Toolkit::Later(std::function<void()> task) { QTimer::singleShot(0, &application_, std::move(task)); }

bool Toolkit::OpenDocument(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQt(path)));
}

// Blocks until the loop is left, and returns the status given to QtProgramEnd::End.
int Toolkit::Run() { return QApplication::exec(); }

}  // namespace voskel::qt
