/*
 * Chooses the platform through the environment, then constructs the application with DuringStart
 * installed as message handler. Messages gather in heldBack; a fatal one turns them into the
 * reasons for ending, and a successful start replays them in order. The variable must be set
 * before QApplication is constructed, since Qt reads it then.
 */
#include "platform/qt/StartApplication.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/qt/UiFont.h"

namespace voskel::qt {

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

bool HoldsWaylandPlugin(const std::string& folder) {
  std::error_code error;
  // A folder without a readable platforms subfolder sets error and counts as holding no plugin;
  // nothing is thrown.
  for (std::filesystem::directory_iterator entry(folder + "/platforms", error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().filename().string().starts_with("libqwayland")) return true;
  }
  return false;
}

// What the toolkit says while it starts, held back until the start has
// succeeded (then passed on) or failed (then said in one line).
struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldBack;

void PassOn(const HeldMessage& message) {
  const QMessageLogContext context(nullptr, 0, nullptr,
                                   message.category.isEmpty() ? nullptr : message.category.constData());
  if (previousHandler != nullptr) {
    previousHandler(message.type, context, message.text);
  } else {
    std::fprintf(stderr, "%s\n",
                 qFormatLogMessage(message.type, context, message.text).toLocal8Bit().constData());
  }
}

void DuringStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    // Qt aborts right after this: the program ends here instead, with the
    // status it has when there is no display at all, giving the reasons
    // the toolkit gave.
    QStringList reasons;
    for (const HeldMessage& held : heldBack) reasons << held.text.simplified();
    if (reasons.isEmpty()) reasons << message.section(QLatin1Char('\n'), 0, 0);
    std::fprintf(stderr, "voskel: cannot open its window (%s)\n",
                 reasons.join(QStringLiteral("; ")).toLocal8Bit().constData());
    // _Exit runs no destructors or exit handlers, which suits a half-constructed application, and
    // need not flush streams, so this is done first.
    std::fflush(stderr);
    std::_Exit(2);
  }
  // Copied, because the context's pointers need not outlive this call. A null category becomes an
  // empty array, which PassOn turns back into null.
  heldBack.push_back({type, QByteArray(context.category), message});
}

}  // namespace

std::string FallbackPlatform(bool platformNamed, bool hasX11Display,
                             const std::vector<std::string>& pluginFolders) {
  // With only DISPLAY set, the answer is "xcb" if no folder has a libqwayland file, and empty as
  // soon as one does.
  if (platformNamed || !hasX11Display) return {};
  for (const std::string& folder : pluginFolders) {
    if (HoldsWaylandPlugin(folder)) return {};
  }
  return "xcb";
}

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
  std::vector<std::string> pluginFolders;
  for (const QString& folder : QCoreApplication::libraryPaths())
    pluginFolders.push_back(folder.toStdString());
  const std::string platform = FallbackPlatform(IsSet("QT_QPA_PLATFORM"), IsSet("DISPLAY"), pluginFolders);
  if (!platform.empty()) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));

  previousHandler = qInstallMessageHandler(DuringStart);
  auto application = std::make_unique<QApplication>(argc, argv);
  // Restored before the replay, so that a message raised meanwhile does not grow heldBack while
  // the loop walks it.
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& held : heldBack) PassOn(held);
  heldBack.clear();
  UseJapaneseUiFont();
  return application;
}

}  // namespace voskel::qt
