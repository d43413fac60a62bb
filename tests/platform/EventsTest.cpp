/*
 * Runs handlers through Events and reads the outcome from recording doubles that stand in for the
 * message box and the end of the program. Each test builds the two doubles first, since Events is
 * constructed on them, and then passes lambdas to Run or calls what Bind returns. Throw supplies
 * the exceptions, so one data-driven test can cover a Failure, two standard exceptions and a
 * thrown int. An uncaught exception has to give one message and one end with status 1, after which
 * further handlers are refused.
 */
#include <new>
#include <stdexcept>

#include "platform/Events.h"
#include "platform/Failure.h"
#include "tests/support/QtTestMain.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RecordingProgramEnd.h"

using voskel::Events;
using voskel::Failure;
using voskel::MessageStyle;
using voskel::test::RecordingMessageBox;
using voskel::test::RecordingProgramEnd;

namespace {

enum class Thrown { Failure76, BadAlloc, RuntimeError, Unknown };

void Throw(Thrown kind) {
  switch (kind) {
    case Thrown::Failure76:
      throw Failure(voskel::FailureNumber::PathNotFound, "パスが見つかりません: /nowhere");
    case Thrown::BadAlloc:
      throw std::bad_alloc();
    case Thrown::RuntimeError:
      throw std::runtime_error("disk on fire");
    case Thrown::Unknown:
      // An int is not a std::exception and has no what(), so its data row expects number 51 and
      // leaves the description empty.
      throw 42;
  }
}

// A message box that runs a handler while it is "on screen", as a real
// modal box's event loop may.
class NestingMessageBox final : public voskel::MessageBox {
 public:
  // Set after construction: Events needs the box in its constructor, and the box needs the Events
  // in turn.
  Events* events = nullptr;
  bool nestedRan = false;
  void Show(const std::string&, MessageStyle, const std::optional<std::string>&) override {
    // nestedRan stays false only if Events refuses handlers before it shows the message, not just
    // after Show returns.
    events->Run([this] { nestedRan = true; });
  }
};

}  // namespace

class EventsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void handlerWithoutFailureRunsAndNothingIsShown() {
    RecordingMessageBox messages;
    RecordingProgramEnd end;
    Events events(messages, end);
    int runs = 0;
    const auto bound = events.Bind([&] { ++runs; });
    bound();
    events.Run([&] { ++runs; });
    QCOMPARE(runs, 2);
    QVERIFY(messages.shown.empty());
    QVERIFY(end.statuses.empty());
    QVERIFY(!events.Ended());
  }

  void uncaughtFailureIsReportedAndEndsTheProgram_data() {
    QTest::addColumn<Thrown>("thrown");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");
    QTest::newRow("failure") << Thrown::Failure76 << 76 << QStringLiteral("パスが見つかりません: /nowhere");
    // An empty description is contained in every text, so this row and the last one check the
    // number alone.
    QTest::newRow("out of memory") << Thrown::BadAlloc << 7 << QString();
    QTest::newRow("standard exception") << Thrown::RuntimeError << 51 << QStringLiteral("disk on fire");
    QTest::newRow("anything else") << Thrown::Unknown << 51 << QString();
  }

  void uncaughtFailureIsReportedAndEndsTheProgram() {
    QFETCH(Thrown, thrown);
    QFETCH(int, number);
    QFETCH(QString, description);
    RecordingMessageBox messages;
    RecordingProgramEnd end;
    Events events(messages, end);

    events.Bind([&] { Throw(thrown); })();

    // QCOMPARE returns from the test when it fails, so shown[0] below is not read from an empty
    // list.
    QCOMPARE(messages.shown.size(), std::size_t{1});
    const QString text = QString::fromStdString(messages.shown[0].text);
    // The quotes belong to the match: '7' is not found in a text that holds '76'.
    QVERIFY2(text.contains(QStringLiteral("'%1'").arg(number)), qPrintable(text));
    QVERIFY2(text.contains(description), qPrintable(text));
    QCOMPARE(messages.shown[0].style, MessageStyle::OkOnly);
    QVERIFY(!messages.shown[0].title.has_value());
    QCOMPARE(end.statuses, std::vector<int>{1});
    QVERIFY(events.Ended());

    // Both ways in are tried after the end. A second throw must add neither a message nor a
    // status, so the counts below stay at one.
    bool ranAfterEnd = false;
    events.Run([&] { ranAfterEnd = true; });
    events.Bind([&] { Throw(thrown); })();
    QVERIFY(!ranAfterEnd);
    QCOMPARE(messages.shown.size(), std::size_t{1});
    QCOMPARE(end.statuses, std::vector<int>{1});
  }

  void noHandlerRunsWhileTheFailureIsShown() {
    NestingMessageBox messages;
    RecordingProgramEnd end;
    Events events(messages, end);
    messages.events = &events;
    events.Run([] { Throw(Thrown::Failure76); });
    QVERIFY(!messages.nestedRan);
    QCOMPARE(end.statuses, std::vector<int>{1});
  }

  void endStopsLaterHandlers() {
    RecordingMessageBox messages;
    RecordingProgramEnd end;
    Events events(messages, end);
    bool ranAfterEnd = false;
    // End is called from inside a running handler, and its own status, 0, is what gets recorded,
    // with no message.
    events.Run([&] { events.End(0); });
    events.Run([&] { ranAfterEnd = true; });
    QVERIFY(!ranAfterEnd);
    QCOMPARE(end.statuses, std::vector<int>{0});
    QVERIFY(messages.shown.empty());
  }
};

// Q_OBJECT stands in a .cpp file here, so the moc output has to be included below or the class
// would lack its meta-object code.
VOSKEL_QTEST_MAIN(EventsTest)
#include "EventsTest.moc"
