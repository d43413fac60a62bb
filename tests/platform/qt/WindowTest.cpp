/*
 * Checks a top-level Window through its Qt side: fixed size, title-bar hints, closing, centring
 * and the conversion from twips. A twip is 1/1440 inch, so at 96 DPI 15 twips make one pixel, and
 * 4680 by 6150 twips come to 312 by 410 pixels.
 */
#include <QScreen>

#include "platform/qt/Twips.h"
#include "platform/qt/Window.h"
#include "tests/support/QtTestMain.h"

using voskel::qt::Window;

class WindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void clientSizeIsFixed() {
    Window window;
    window.SetClientSize(4680, 6150);  // 312 by 410 pixels at 96 DPI
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The equal minimum and maximum sizes clamp this request, so the window stays at 312 by 410.
    window.resize(500, 500);
    QCOMPARE(window.size(), QSize(312, 410));
    QCOMPARE(window.minimumSize(), window.maximumSize());
  }

  void titleBarHasCloseBoxButNoMinimizeOrMaximize() {
    Window window;
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(window.isWindow());
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));  // only the hints given, no defaults
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  }

  // Closing from the title bar runs the close handler; Close from code
  // does not. Either closes the window.
  void closingRunsOnCloseOnlyForTheUser() {
    for (const bool byUser : {true, false}) {
      Window window;
      int closes = 0;
      window.OnClose([&] { ++closes; });
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      if (byUser) {
        // close returns true only when the close event was accepted, so a registered handler must
        // not keep the window open.
        QVERIFY(window.close());
      } else {
        window.Close();
      }
      QCOMPARE(closes, byUser ? 1 : 0);
      QVERIFY(!window.isVisible());
    }
  }

  void centredOnThePrimaryScreen() {
    Window window;
    window.SetClientSize(4680, 6150);  // 312 by 410 pixels at 96 DPI
    window.ShowCentred();
    // The available area leaves out panels and docks, so its centre can differ from the centre of
    // the whole screen.
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // manhattanLength adds the horizontal and vertical distances. The 2 leaves room for one pixel
    // each way, as halving an odd size rounds.
    QVERIFY2((window.frameGeometry().center() - centre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2")
                            .arg(window.frameGeometry().center().x())
                            .arg(window.frameGeometry().center().y())));
  }

  void twipsRoundToPixels_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("client width") << 4680 << 312;
    QTest::newRow("client height") << 6150 << 410;
    // 7 / 15 is about 0.47 and rounds to 0, while 8 / 15 is about 0.53 and rounds to 1.
    QTest::newRow("just under half a pixel") << 7 << 0;
    QTest::newRow("just over half a pixel") << 8 << 1;
    QTest::newRow("zero") << 0 << 0;
  }

  void twipsRoundToPixels() {
    QFETCH(int, twips);
    QFETCH(int, pixels);
    // The expected pixels hold at 96 DPI only: at 120 DPI a pixel is 12 twips, and 4680 would give
    // 390.
    if (QGuiApplication::primaryScreen()->logicalDotsPerInch() != 96) QSKIP("the screen is not at 96 DPI");
    QCOMPARE(voskel::qt::TwipsToPixels(twips), pixels);
  }
};

VOSKEL_QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
