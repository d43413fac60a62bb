#include "platform/qt/InputMethodSwitch.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QStringList>
#include <chrono>

namespace voskel {

namespace {

using namespace std::chrono_literals;

constexpr auto kRetryEvery = 50ms;
constexpr qint64 kGiveUpAfterMs = 2000;

// The state fcitx5 reports for the focused input context.
constexpr int kFcitxActive = 2;
constexpr int kFcitxInactive = 1;

QString ModuleName() { return qEnvironmentVariable("QT_IM_MODULE"); }

// The program name under which fcitx5's Qt module registers the window's
// input context: the executable's file name.
QString ProgramName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

}  // namespace

InputMethodFramework FrameworkOfModule(const QString& moduleName) {
  // fcitx5's Qt module answers to "fcitx" and "fcitx5".
  if (moduleName.startsWith(QStringLiteral("fcitx"))) return InputMethodFramework::Fcitx5;
  if (moduleName == QStringLiteral("ibus")) return InputMethodFramework::IBus;
  return InputMethodFramework::None;
}

// One line per input context: "IC [id] program:NAME frontend:... focus:0|1".
bool HasFocusedContext(const QString& debugInfo, const QString& program) {
  const QString ownContext = QStringLiteral("program:") + program;
  const QString focused = QStringLiteral("focus:1");
  const QStringList lines = debugInfo.split(QLatin1Char('\n'));
  for (const QString& line : lines) {
    const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.contains(ownContext) && fields.contains(focused)) return true;
  }
  return false;
}

InputMethodSwitch& InputMethodSwitch::Instance() {
  // Owned by the application, so that it goes with it.
  static QPointer<InputMethodSwitch> instance;
  if (instance.isNull()) instance = new InputMethodSwitch(QCoreApplication::instance());
  return *instance;
}

InputMethodSwitch::InputMethodSwitch(QObject* parent)
    : QObject(parent), framework_(FrameworkOfModule(ModuleName())), program_(ProgramName()) {
  retry_.setSingleShot(true);
  retry_.setInterval(kRetryEvery);
  connect(&retry_, &QTimer::timeout, this, &InputMethodSwitch::Attempt);
}

void InputMethodSwitch::Request(QWidget* box, bool on) {
  // IBus keeps on and off inside each engine (Mozc's input modes) and offers
  // no switch for one program's input context; with no framework there is
  // nothing to switch.
  if (framework_ != InputMethodFramework::Fcitx5) return;
  ++request_;
  box_ = box;
  on_ = on;
  since_.start();
  retry_.stop();
  // After the focus-in has reached Qt's input-method module, which tells
  // fcitx5 about the focus change from the same event.
  retry_.start(0ms);
}

bool InputMethodSwitch::StillWanted() const {
  return !box_.isNull() && box_->hasFocus() && box_->isActiveWindow() &&
         since_.elapsed() < kGiveUpAfterMs;
}

void InputMethodSwitch::Attempt() {
  if (!StillWanted()) return;
  Call(QStringLiteral("DebugInfo"), &InputMethodSwitch::CheckFocusedContext);
}

void InputMethodSwitch::Retry() {
  if (StillWanted()) retry_.start(kRetryEvery);
}

void InputMethodSwitch::Call(const QString& method, void (InputMethodSwitch::*onReply)(const QDBusMessage&)) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.fcitx.Fcitx5"), QStringLiteral("/controller"),
                                                     QStringLiteral("org.fcitx.Fcitx.Controller1"), method);
  // A switch must never start an input method the user does not run.
  call.setAutoStartService(false);
  if (onReply == nullptr) {
    bus.send(call);
    return;
  }
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, onReply, request = request_](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            const QDBusMessage reply = finished->reply();
            // No fcitx5, or one that does not understand: give up at once.
            if (request != request_ || reply.type() != QDBusMessage::ReplyMessage) return;
            (this->*onReply)(reply);
          });
}

void InputMethodSwitch::CheckFocusedContext(const QDBusMessage& reply) {
  const QString debugInfo = reply.arguments().value(0).toString();
  if (!StillWanted()) return;
  if (!HasFocusedContext(debugInfo, program_)) {
    Retry();
    return;
  }
  // fcitx5 answers calls in the order they were sent: State sees the switch.
  Call(on_ ? QStringLiteral("Activate") : QStringLiteral("Deactivate"), nullptr);
  Call(QStringLiteral("State"), &InputMethodSwitch::CheckState);
}

void InputMethodSwitch::CheckState(const QDBusMessage& reply) {
  const int state = reply.arguments().value(0).toInt();
  if (state != (on_ ? kFcitxActive : kFcitxInactive)) Retry();
}

}  // namespace voskel
