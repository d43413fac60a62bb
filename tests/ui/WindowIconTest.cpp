// voskel's own icon, compiled into the program and worn by the window.
#include <QtTest>

#include "platform/qt/Window.h"
#include "platform/qt/WindowIcon.h"
#include "tests/support/QtTestMain.h"
#include "tests/ui/FormFixture.h"

using voskel::test::FormFixture;

class WindowIconTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void isTheDarkCyanPageAtEachSize_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("title bar") << 16;
    QTest::newRow("task switcher") << voskel::qt::kWindowIconSide;
  }
  // Each size is a rendering of its own, and it shows the dark cyan page, not
  // a theme's generic icon.
  void isTheDarkCyanPageAtEachSize() {
    QFETCH(int, size);
    FormFixture f;
    QTRY_VERIFY(f.Window()->windowIcon().availableSizes().contains(QSize(size, size)));  // once painted
    const QIcon icon = f.Window()->windowIcon();
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    // The page left of its lines (26, 84 of the 128 drawing units); around
    // the page, nothing.
    QCOMPARE(image.pixelColor(size * 26 / 128, size * 84 / 128), QColor(0x00, 0x80, 0x80));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
  }

  // The icon is decoded only once the window has been painted, not while
  // it is built.
  void comesAfterTheFirstPaint() {
    voskel::qt::Window window;
    QVERIFY(window.windowIcon().availableSizes().isEmpty());
    window.show();
    QTRY_VERIFY(!window.windowIcon().availableSizes().isEmpty());
    // None larger than a task switcher draws: each is decoded at every start.
    QCOMPARE(window.windowIcon().availableSizes().last(),
             QSize(voskel::qt::kWindowIconSide, voskel::qt::kWindowIconSide));
  }
};

VOSKEL_QTEST_MAIN(WindowIconTest)
#include "WindowIconTest.moc"
