/*
 * Sends simulated keys to a command button in a real, active window and counts how often its click
 * handler runs. The tests share no state: a test builds its own window, waits until that is
 * active, because keyboard focus takes effect only then, puts the focus somewhere and checks the
 * click count or the focus afterwards.
 */
#include <QKeySequence>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/qt/CommandButton.h"
#include "tests/support/QtTestMain.h"

using voskel::qt::CommandButton;

namespace {

// A shown, active window with a text box before the button.
struct Window {
  QWidget widget;
  // Both controls are children of widget, which deletes them, so widget has to be declared before
  // them.
  QLineEdit* box = new QLineEdit(&widget);
  CommandButton* button = new CommandButton(&widget);
  int clicks = 0;

  Window() {
    auto* layout = new QVBoxLayout(&widget);
    layout->addWidget(box);
    layout->addWidget(button);
    button->SetCaption("Go");
    button->OnClick([this] { ++clicks; });
    widget.show();
  }
};

}  // namespace

class CommandButtonTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void keysPressTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }

  void keysPressTheFocusedButton() {
    QFETCH(int, key);
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.widget));
    window.button->setFocus();

    QTest::keyClick(window.button, static_cast<Qt::Key>(key));

    QCOMPARE(window.clicks, 1);
  }

  void enterElsewherePressesNoButton() {
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.widget));
    window.box->setFocus();

    QTest::keyClick(window.box, Qt::Key_Return);
    QTest::keyClick(window.box, Qt::Key_Escape);

    QCOMPARE(window.clicks, 0);
    QVERIFY(!window.button->isDefault());
  }

  void disablingTheFocusedButtonGivesNoOtherControlTheFocus() {
    Window window;
    // Qt passes the focus of a disabled widget on to the next one in the tab order. Created last,
    // this box comes right after the button there, so it would be the one to receive it.
    auto* after = new QLineEdit(&window.widget);
    window.widget.layout()->addWidget(after);
    QVERIFY(QTest::qWaitForWindowActive(&window.widget));
    window.button->setFocus();

    window.button->setEnabled(false);

    QVERIFY(!after->hasFocus());
    QVERIFY(!window.box->hasFocus());
    QTest::keyClick(&window.widget, Qt::Key_Tab);  // the keyboard still finds its way back
    QVERIFY(QApplication::focusWidget() != nullptr);
  }

  void ampersandInTheCaptionIsNoAccessKey() {
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.widget));
    window.box->setFocus();
    window.button->SetCaption("Save &Go");

    QVERIFY(QKeySequence::mnemonic(window.button->text()).isEmpty());
    // Had the caption kept its mnemonic, Alt+G would press the button even with the focus in the
    // box.
    QTest::keyClick(window.box, Qt::Key_G, Qt::AltModifier);

    QCOMPARE(window.clicks, 0);
  }
};

VOSKEL_QTEST_MAIN(CommandButtonTest)
#include "CommandButtonTest.moc"
