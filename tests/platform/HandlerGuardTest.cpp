/*
 * Puts handlers through HandlerGuard::Run and looks at what a recording message box and a
 * recording program end have received. Plain tests cover handlers that succeed, a handler tried
 * while the message is on screen, and an explicit End. The parameterized test takes an
 * UncaughtCase, lets Throw raise the exception it selects, and expects one message with the right
 * number, one status of 1 and no handler run afterwards.
 */
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Failure.h"
#include "platform/HandlerGuard.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RecordingProgramEnd.h"

namespace voskel::test {
namespace {

enum class Thrown { Failure76, BadAlloc, RuntimeError, Unknown };

void Throw(Thrown kind) {
  switch (kind) {
    case Thrown::Failure76:
      throw Failure(FailureNumber::PathNotFound, "パスが見つかりません: /nowhere");
    case Thrown::BadAlloc:
      throw std::bad_alloc();
    case Thrown::RuntimeError:
      throw std::runtime_error("disk on fire");
    case Thrown::Unknown:
      // Matches no handler for std::exception, so only a catch-all in the guard can stop it from
      // leaving Run.
      throw 42;
  }
}

// A message box that runs a handler while it is "on screen", as a real
// modal box's event loop may.
class NestingMessageBox final : public MessageBox {
 public:
  // Filled in once the guard exists, because the guard's constructor already takes this box. It
  // must be set before a failure is shown, as Show dereferences it.
  HandlerGuard* guard = nullptr;
  bool nestedRan = false;
  void Show(const std::string&, MessageStyle, const std::optional<std::string>&) override {
    // This call is made while the outer Run is still reporting, so the guard has to be closed to
    // handlers by then.
    guard->Run([this] { nestedRan = true; });
  }
};

TEST(HandlerGuardTest, HandlerWithoutFailureRunsAndNothingIsShown) {
  RecordingMessageBox messages;
  RecordingProgramEnd end;
  HandlerGuard guard(messages, end);
  int runs = 0;
  guard.Run([&] { ++runs; });
  guard.Run([&] { ++runs; });
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(end.statuses.empty());
  EXPECT_FALSE(guard.Ended());
}

struct UncaughtCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  std::string label;
  Thrown thrown;
  int number;
  // Looked for within the message. An empty one is found in any text, so such a case checks the
  // number alone.
  std::string description;
};

class HandlerGuardUncaughtTest : public ::testing::TestWithParam<UncaughtCase> {};

TEST_P(HandlerGuardUncaughtTest, IsReportedAndEndsTheProgram) {
  const UncaughtCase& c = GetParam();
  RecordingMessageBox messages;
  RecordingProgramEnd end;
  HandlerGuard guard(messages, end);

  guard.Run([&] { Throw(c.thrown); });

  // ASSERT leaves the test here on a wrong count, before shown[0] is read.
  ASSERT_EQ(messages.shown.size(), 1u);
  const std::string& text = messages.shown[0].text;
  // Searching with the quotes keeps 7 from matching inside '76'.
  EXPECT_NE(text.find("'" + std::to_string(c.number) + "'"), std::string::npos) << text;
  EXPECT_NE(text.find(c.description), std::string::npos) << text;
  EXPECT_EQ(messages.shown[0].style, MessageStyle::OkOnly);
  EXPECT_FALSE(messages.shown[0].title.has_value());
  EXPECT_EQ(end.statuses, std::vector<int>{1});
  EXPECT_TRUE(guard.Ended());

  // One handler would leave a trace by running, the other by throwing. Neither may, so the message
  // and the status from the first failure remain the only ones.
  bool ranAfterEnd = false;
  guard.Run([&] { ranAfterEnd = true; });
  guard.Run([&] { Throw(c.thrown); });
  EXPECT_FALSE(ranAfterEnd);
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(end.statuses, std::vector<int>{1});
}

INSTANTIATE_TEST_SUITE_P(
    Thrown, HandlerGuardUncaughtTest,
    ::testing::Values(UncaughtCase{"Failure", Thrown::Failure76, 76, "パスが見つかりません: /nowhere"},
                      UncaughtCase{"OutOfMemory", Thrown::BadAlloc, 7, ""},
                      UncaughtCase{"StandardException", Thrown::RuntimeError, 51, "disk on fire"},
                      UncaughtCase{"AnythingElse", Thrown::Unknown, 51, ""}),
    [](const auto& info) { return info.param.label; });

TEST(HandlerGuardTest, NoHandlerRunsWhileTheFailureIsShown) {
  NestingMessageBox messages;
  RecordingProgramEnd end;
  HandlerGuard guard(messages, end);
  // Has to come before Run, whose failure leads to Show and so to this pointer.
  messages.guard = &guard;
  guard.Run([] { Throw(Thrown::Failure76); });
  EXPECT_FALSE(messages.nestedRan);
  EXPECT_EQ(end.statuses, std::vector<int>{1});
}

TEST(HandlerGuardTest, EndStopsLaterHandlers) {
  RecordingMessageBox messages;
  RecordingProgramEnd end;
  HandlerGuard guard(messages, end);
  bool ranAfterEnd = false;
  // The guard is ended from within its own handler. The recorded 0 shows that the caller's status
  // is passed on, unlike the 1 of a failure.
  guard.Run([&] { guard.End(0); });
  guard.Run([&] { ranAfterEnd = true; });
  EXPECT_FALSE(ranAfterEnd);
  EXPECT_EQ(end.statuses, std::vector<int>{0});
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace voskel::test
