/*
 * Checks the display test, the message box and the program end of the Qt services. HasDisplay is
 * called under environment variables that ScopedEnvironment changes and puts back. Show and exec
 * block until their event loop ends, so each test queues a zero timer beforehand, and its callback
 * acts from inside that loop: it reads the open box and closes it, or ends the program.
 */
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <optional>
#include <string>

#include "platform/qt/QtServices.h"
#include "platform/qt/WindowIcon.h"
#include "tests/support/QtTestMain.h"

namespace {

// Sets environment variables for one test and puts them back afterwards.
class ScopedEnvironment {
 public:
  // Saves the old state before changing it. Only the pointer to the name is kept, so the name has
  // to outlive this object, as a string literal does.
  void Set(const char* name, const QByteArray& value, bool set) {
    saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    if (set) {
      qputenv(name, value);
    } else {
      qunsetenv(name);
    }
  }
  // Goes backwards so that a name set twice ends at its first saved state: with A changed to B and
  // then to C, it restores B, then A.
  ~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->wasSet) {
        qputenv(it->name, it->value);
      } else {
        qunsetenv(it->name);
      }
    }
  }

 private:
  struct Saved {
    const char* name;
    QByteArray value;
    // qgetenv gives an empty array both for an unset variable and for an empty one; this flag
    // tells them apart.
    bool wasSet;
  };
  std::vector<Saved> saved_;
};

}  // namespace

class QtServicesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void hasDisplay_data() {
    QTest::addColumn<QVariant>("display");  // null: not set
    QTest::addColumn<QVariant>("wayland");
    QTest::addColumn<QVariant>("platform");
    QTest::addColumn<bool>("expected");
    const QVariant unset;
    // A QVariant that holds an empty QByteArray is valid, unlike a default one, so isValid
    // separates "set but empty" from "not set".
    const QVariant empty = QByteArray();
    QTest::newRow("nothing set") << unset << unset << unset << false;
    QTest::newRow("all empty") << empty << empty << empty << false;
    QTest::newRow("X display") << QVariant(QByteArray(":0")) << unset << unset << true;
    QTest::newRow("Wayland") << unset << QVariant(QByteArray("wayland-0")) << empty << true;
    QTest::newRow("platform named") << empty << unset << QVariant(QByteArray("offscreen")) << true;
  }

  void hasDisplay() {
    QFETCH(QVariant, display);
    QFETCH(QVariant, wayland);
    QFETCH(QVariant, platform);
    QFETCH(bool, expected);
    // Restores the variables on leaving the slot, also when QCOMPARE fails and returns early.
    ScopedEnvironment environment;
    environment.Set("DISPLAY", display.toByteArray(), display.isValid());
    environment.Set("WAYLAND_DISPLAY", wayland.toByteArray(), wayland.isValid());
    environment.Set("QT_QPA_PLATFORM", platform.toByteArray(), platform.isValid());
    QCOMPARE(voskel::qt::HasDisplay(), expected);
  }

  void messageTitleIsEmptyOnlyWhenGivenEmpty_data() {
    QTest::addColumn<QVariant>("title");  // null: none given
    QTest::addColumn<QString>("shown");
    QTest::newRow("none given") << QVariant() << QStringLiteral("voskel");
    // The variant is valid although its string is null, so it becomes an optional holding "", not
    // nullopt.
    QTest::newRow("empty") << QVariant(QString()) << QString();
    QTest::newRow("a title") << QVariant(QStringLiteral("題名")) << QStringLiteral("題名");
  }

  void messageTitleIsEmptyOnlyWhenGivenEmpty() {
    QFETCH(QVariant, title);
    QFETCH(QString, shown);
    const std::optional<std::string> given =
        title.isValid() ? std::optional<std::string>(title.toString().toStdString()) : std::nullopt;
    // A value that no row expects: with an empty start value, the "empty" row would pass even if
    // no box had appeared.
    QString seen = QStringLiteral("(no box)");
    // Reads the title once the box is up and settled, then closes it.
    QTimer::singleShot(0, [&] {
      QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          seen = box->windowTitle();
          // Ends the box's loop, which lets Show return.
          box->accept();
        }
      });
    });
    voskel::qt::QtMessageBox().Show("本文", voskel::MessageStyle::OkOnly, given);
    QCOMPARE(seen, shown);
  }

  // The platform converts every size of a window's icon each time it sets
  // it: a box takes the title bar's sizes, not all of its window's.
  void messageBoxCarriesTheSmallSizesOfTheIcon() {
    QList<QSize> sizes;
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        sizes = box->windowIcon().availableSizes();
        box->accept();
      }
    });
    voskel::qt::QtMessageBox().Show("本文", voskel::MessageStyle::Information, std::string());
    // Without this, an icon with no sizes would pass, since the loop would check nothing.
    QVERIFY(!sizes.isEmpty());
    for (const QSize& size : sizes)
      QVERIFY2(size.width() <= voskel::qt::kMessageIconSide, qPrintable(QString::number(size.width())));
  }

  // Last: once the program has ended, no event loop of this process runs again.
  void programEndLeavesEveryEventLoop() {
    QEventLoop outer;
    int innerResult = -1;
    QTimer::singleShot(0, &outer, [&] {
      QEventLoop inner;  // as a modal message box runs one
      // Fires while inner is running inside outer, so End(3) is called with two loops nested and
      // has to end both with 3.
      QTimer::singleShot(0, &inner, [] { voskel::qt::QtProgramEnd().End(3); });
      innerResult = inner.exec();
    });
    QTimer failsafe;
    failsafe.setSingleShot(true);
    // Ends outer with -99 after ten seconds if only inner was left, so the comparison fails and
    // the test does not wait on.
    QObject::connect(&failsafe, &QTimer::timeout, &outer, [&] { outer.exit(-99); });
    failsafe.start(10000);

    QCOMPARE(outer.exec(), 3);
    QCOMPARE(innerResult, 3);
  }
};

VOSKEL_QTEST_MAIN(QtServicesTest)
#include "QtServicesTest.moc"
