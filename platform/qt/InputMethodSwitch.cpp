#include "platform/qt/InputMethodSwitch.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStringList>
#include <QWindow>
#include <chrono>

namespace voskel::qt {

namespace {

using namespace std::chrono_literals;

// Each step, for QT_LOGGING_RULES="voskel.inputmethod.debug=true".
Q_LOGGING_CATEGORY(lcSwitch, "voskel.inputmethod", QtWarningMsg)

constexpr auto kRetryEvery = 50ms;
// fcitx5 usually knows the window's context within 100 ms; more on a busy
// machine.
constexpr qint64 kGiveUpAfterMs = 5000;

// Attempts that find the context unfocused before it is focused again.
constexpr int kAttemptsBeforeRefocus = 4;

// The state fcitx5 reports for the focused input context.
constexpr int kFcitxActive = 2;
constexpr int kFcitxInactive = 1;

QString ModuleName() { return qEnvironmentVariable("QT_IM_MODULE"); }

// The program name under which fcitx5's Qt module registers the window's
// input context: the executable's file name.
QString ProgramName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

}  // namespace

InputMethodFramework FrameworkOf(const QString& platformName, const QString& moduleName) {
  if (platformName != QStringLiteral("xcb") && platformName != QStringLiteral("wayland")) {
    return InputMethodFramework::None;
  }
  // fcitx5's Qt module answers to "fcitx" and "fcitx5".
  if (moduleName.startsWith(QStringLiteral("fcitx"))) return InputMethodFramework::Fcitx5;
  if (moduleName == QStringLiteral("ibus")) return InputMethodFramework::IBus;
  return InputMethodFramework::None;
}

// One line per input context: "IC [id] program:NAME frontend:... focus:0|1".
ContextState ContextOf(const QString& debugInfo, const QString& program) {
  const QString ownContext = QStringLiteral("program:") + program;
  const QString focused = QStringLiteral("focus:1");
  ContextState state = ContextState::Missing;
  const QStringList lines = debugInfo.split(QLatin1Char('\n'));
  for (const QString& line : lines) {
    const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!fields.contains(ownContext)) continue;
    if (fields.contains(focused)) return ContextState::Focused;
    state = ContextState::Unfocused;
  }
  return state;
}

InputMethodSwitch& InputMethodSwitch::Instance() {
  // Owned by the application, so that it goes with it.
  static QPointer<InputMethodSwitch> instance;
  if (instance.isNull()) instance = new InputMethodSwitch(QCoreApplication::instance());
  return *instance;
}

InputMethodSwitch::InputMethodSwitch(QObject* parent)
    : QObject(parent),
      framework_(FrameworkOf(QGuiApplication::platformName(), ModuleName())),
      program_(ProgramName()) {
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
  qCDebug(lcSwitch) << "request" << request_ << box->objectName() << (on ? "on" : "off");
  box_ = box;
  on_ = on;
  since_.start();
  unfocusedAttempts_ = 0;
  retry_.stop();
  // After the focus-in has reached Qt's input-method module, which tells
  // fcitx5 about the focus change from the same event.
  retry_.start(0ms);
}

bool InputMethodSwitch::StillWanted() const {
  return !box_.isNull() && box_->hasFocus() && box_->isActiveWindow() && since_.elapsed() < kGiveUpAfterMs;
}

void InputMethodSwitch::Attempt() {
  if (!StillWanted()) return;
  Call(QStringLiteral("DebugInfo"), &InputMethodSwitch::CheckContext);
}

void InputMethodSwitch::Retry() {
  if (StillWanted()) retry_.start(kRetryEvery);
}

void InputMethodSwitch::Call(const QString& method, void (InputMethodSwitch::*onReply)(const QDBusMessage&)) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage call =
      QDBusMessage::createMethodCall(QStringLiteral("org.fcitx.Fcitx5"), QStringLiteral("/controller"),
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
            if (reply.type() == QDBusMessage::ErrorMessage) qCDebug(lcSwitch) << reply.errorName();
            if (request != request_ || reply.type() != QDBusMessage::ReplyMessage) return;
            (this->*onReply)(reply);
          });
}

void InputMethodSwitch::CheckContext(const QDBusMessage& reply) {
  const ContextState context = ContextOf(reply.arguments().value(0).toString(), program_);
  qCDebug(lcSwitch) << "context" << static_cast<int>(context);
  if (!StillWanted()) return;
  if (context != ContextState::Focused) {
    if (context == ContextState::Unfocused && ++unfocusedAttempts_ % kAttemptsBeforeRefocus == 0) {
      RefocusContext();
    }
    Retry();
    return;
  }
  // fcitx5 answers calls in the order they were sent: State sees the switch.
  Call(on_ ? QStringLiteral("Activate") : QStringLiteral("Deactivate"), nullptr);
  Call(QStringLiteral("State"), &InputMethodSwitch::CheckState);
}

void InputMethodSwitch::RefocusContext() {
  qCDebug(lcSwitch) << "refocus";
  // Qt passes the window's focus object on to its input-method module,
  // which answers with a focus-out and a focus-in of the context.
  if (QWindow* window = box_->window()->windowHandle()) Q_EMIT window->focusObjectChanged(box_.data());
}

void InputMethodSwitch::CheckState(const QDBusMessage& reply) {
  const int state = reply.arguments().value(0).toInt();
  qCDebug(lcSwitch) << "state" << state;
  if (state != (on_ ? kFcitxActive : kFcitxInactive)) Retry();
}

}  // namespace voskel::qt
