#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class QDBusMessage;

namespace voskel::qt {

// Which input-method framework Qt hands the keyboard to, from Qt's platform
// and the name of its input-method module (QT_IM_MODULE). Only the desktop
// platforms (X11 and Wayland) have one.
enum class InputMethodFramework { None, Fcitx5, IBus };
InputMethodFramework FrameworkOf(const QString& platformName, const QString& moduleName);

// The named program's input context as fcitx5 describes its contexts (the
// controller's DebugInfo).
enum class ContextState { Missing, Unfocused, Focused };
ContextState ContextOf(const QString& debugInfo, const QString& program);

// Switches the running input method on or off for the box that has just
// received the focus. Only fcitx5 can be switched, through its D-Bus
// controller; with any other framework, or none, nothing happens.
//
// fcitx5 applies the switch to the input context it saw focused last. Right
// after a focus change that may still be another program's (at start-up
// fcitx5 learns of this window's context about 100 ms after the box has the
// focus), so each attempt first asks fcitx5 whether this program's context
// is the focused one, switches only then, and reads the state back. Until
// the state is the wanted one it tries again every 50 ms, for up to five
// seconds, while the box keeps the focus and its window stays active. Every
// call is asynchronous and never starts the service: when fcitx5 is not
// running the first call fails at once and nothing more happens.
//
// fcitx5's Qt module now and then creates the context without telling
// fcitx5 that it has the focus. When the context stays unfocused for a few
// attempts, the switch hands the module the box as focus object again,
// which makes it send the focus-in.
class InputMethodSwitch : public QObject {
 public:
  // The one switch of the application.
  static InputMethodSwitch& Instance();

  // box has just received the focus; on: the input method on, else off
  // (direct input). A later request replaces an earlier one.
  void Request(QWidget* box, bool on);

 private:
  explicit InputMethodSwitch(QObject* parent);

  bool StillWanted() const;
  void Attempt();
  void Retry();
  void Call(const QString& method, void (InputMethodSwitch::*onReply)(const QDBusMessage&));
  void CheckContext(const QDBusMessage& reply);
  void RefocusContext();
  void CheckState(const QDBusMessage& reply);

  InputMethodFramework framework_;
  QString program_;
  QPointer<QWidget> box_;
  bool on_ = false;
  // Tells the replies of an earlier request from those of the current one.
  unsigned request_ = 0;
  QElapsedTimer since_;
  int unfocusedAttempts_ = 0;
  QTimer retry_;
};

}  // namespace voskel::qt
