/*
 * Checks two functions against tables of strings: FrameworkOf, which turns Qt's platform name and
 * input method module into a framework, and ContextOf, which reads an fcitx5 listing and tells
 * whether a program's context is focused, unfocused or missing. QtTest runs a test slot once for
 * each row its _data slot adds, and the slot fetches the columns by name. The listings are written
 * into the rows, not read from a running fcitx5.
 */
#include "platform/qt/InputMethodSwitch.h"
#include "tests/support/QtTestMain.h"

using voskel::qt::ContextState;
using voskel::qt::InputMethodFramework;

namespace {

// As fcitx5 5.0 describes its input contexts.
const QString kTwoContexts = QStringLiteral(
    "Group [x11::99] has 2 InputContext(s)\n"
    "  IC [92599a143e1f46ffb85bad47081d2ecb] program:xterm frontend:xim cap:0 focus:0\n"
    "  IC [f0eebb1087c94aa786960d4f73982057] program:voskel frontend:dbus cap:6000800072 focus:1\n"
    "Input Context without group\n");

}  // namespace

// addColumn and QFETCH carry these enums through Qt's metatype system, so both are declared here
// at global scope, ahead of their first use as columns.
Q_DECLARE_METATYPE(InputMethodFramework)
Q_DECLARE_METATYPE(ContextState)

class InputMethodSwitchTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void frameworkFollowsQtsPlatformAndInputMethodModule_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("module");
    QTest::addColumn<InputMethodFramework>("framework");
    const QString xcb = QStringLiteral("xcb");
    QTest::newRow("fcitx") << xcb << QStringLiteral("fcitx") << InputMethodFramework::Fcitx5;
    QTest::newRow("fcitx5") << xcb << QStringLiteral("fcitx5") << InputMethodFramework::Fcitx5;
    QTest::newRow("Wayland") << QStringLiteral("wayland") << QStringLiteral("fcitx")
                             << InputMethodFramework::Fcitx5;
    QTest::newRow("ibus") << xcb << QStringLiteral("ibus") << InputMethodFramework::IBus;
    QTest::newRow("compose") << xcb << QStringLiteral("compose") << InputMethodFramework::None;
    QTest::newRow("unset") << xcb << QString() << InputMethodFramework::None;
    // The module is the one that gives Fcitx5 under xcb and wayland, yet the result is None: the
    // platform has to fit as well as the module.
    QTest::newRow("offscreen") << QStringLiteral("offscreen") << QStringLiteral("fcitx")
                               << InputMethodFramework::None;
  }
  void frameworkFollowsQtsPlatformAndInputMethodModule() {
    QFETCH(QString, platform);
    QFETCH(QString, module);
    QFETCH(InputMethodFramework, framework);
    QCOMPARE(voskel::qt::FrameworkOf(platform, module), framework);
  }

  // Switching is safe only while fcitx5's focused context is the program's
  // own: before that, fcitx5 would switch another program's.
  void focusedContextMustBeTheProgramsOwn_data() {
    QTest::addColumn<QString>("debugInfo");
    QTest::addColumn<QString>("program");
    QTest::addColumn<ContextState>("context");
    QTest::newRow("own context focused") << kTwoContexts << QStringLiteral("voskel") << ContextState::Focused;
    // Some line does carry focus:1, but it is xterm's. The state has to come from the program's
    // own line, which says focus:0.
    QTest::newRow("other program focused")
        << QStringLiteral(
               "Group [x11::99] has 2 InputContext(s)\n"
               "  IC [92599a143e1f46ffb85bad47081d2ecb] program:xterm frontend:xim cap:0 focus:1\n"
               "  IC [f0eebb1087c94aa786960d4f73982057] program:voskel frontend:dbus cap:60 focus:0\n")
        << QStringLiteral("voskel") << ContextState::Unfocused;
    // Missing is kept apart from Unfocused: here no line names voskel at all.
    QTest::newRow("own context not yet there")
        << QStringLiteral(
               "Group [x11::99] has 1 InputContext(s)\n"
               "  IC [92599a143e1f46ffb85bad47081d2ecb] program:xterm frontend:xim cap:0 focus:1\n")
        << QStringLiteral("voskel") << ContextState::Missing;
    // "vosk" is a prefix of "voskel", whose line has focus:1, so matching by prefix or substring
    // would give Focused.
    QTest::newRow("a name that only starts alike")
        << kTwoContexts << QStringLiteral("vosk") << ContextState::Missing;
    QTest::newRow("no contexts") << QStringLiteral("Input Context without group\n")
                                 << QStringLiteral("voskel") << ContextState::Missing;
  }
  void focusedContextMustBeTheProgramsOwn() {
    QFETCH(QString, debugInfo);
    QFETCH(QString, program);
    QFETCH(ContextState, context);
    QCOMPARE(voskel::qt::ContextOf(debugInfo, program), context);
  }
};

VOSKEL_QTEST_MAIN(InputMethodSwitchTest)
#include "InputMethodSwitchTest.moc"
