// The toolkit as the program meets it: a window, the event loop, work for
// later, the end, and opening a document.
#include <QDesktopServices>
#include <QUrl>
#include <QtTest>
#include <memory>

#include "platform/qt/Toolkit.h"
#include "platform/qt/Window.h"

namespace {

// Takes the file URLs the desktop would open.
class FileOpener : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public Q_SLOTS:
  void open(const QUrl& url) { opened << url; }
};

}  // namespace

class ToolkitTest : public QObject {
  Q_OBJECT

 public:
  explicit ToolkitTest(voskel::qt::Toolkit& toolkit) : toolkit_(toolkit) {}

 private Q_SLOTS:
  void newWindowIsAQtWindow() {
    const std::unique_ptr<voskel::Window> window = toolkit_.NewWindow();
    QVERIFY(dynamic_cast<voskel::qt::Window*>(window.get()) != nullptr);
    QVERIFY(!dynamic_cast<QWidget&>(*window).isVisible());
  }

  void laterRunsInTheLoopAndEndLeavesItWithTheStatus() {
    bool ran = false;
    toolkit_.Later([&] {
      ran = true;
      toolkit_.End().End(3);
    });
    QVERIFY(!ran);
    QCOMPARE(toolkit_.Run(), 3);
    QVERIFY(ran);
  }

  void openDocumentOpensTheFileByItsUrl() {
    FileOpener opener;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
    QVERIFY(toolkit_.OpenDocument("/tmp/a page.html"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(opener.opened, QList<QUrl>{QUrl(QStringLiteral("file:///tmp/a%20page.html"))});
  }

 private:
  voskel::qt::Toolkit& toolkit_;
};

// The toolkit makes the application itself, so this test has its own main.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  voskel::qt::Toolkit toolkit(argc, argv);
  ToolkitTest test(toolkit);
  return QTest::qExec(&test, argc, argv);
}

#include "ToolkitTest.moc"
