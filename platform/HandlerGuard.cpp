#include "platform/HandlerGuard.h"

#include <string>

#include "platform/Failure.h"

namespace voskel {

namespace {

std::string RunTimeErrorText(const Failure& failure) {
  return "実行時エラー '" + std::to_string(failure.Number()) + "':\n\n" + failure.Description();
}

}  // namespace

void HandlerGuard::Run(const std::function<void()>& handler) noexcept {
  if (ended_ || !handler) return;
  try {
    handler();
    return;
  } catch (...) {
    // No handler may run while the report is on screen or after it: the box
    // runs a nested event loop, and the program is ending anyway.
    ended_ = true;
    try {
      messageBox_.Show(RunTimeErrorText(CurrentFailure()), MessageStyle::OkOnly, std::nullopt);
    } catch (...) {
      // The report itself failed (most likely out of memory): end regardless.
    }
  }
  try {
    programEnd_.End(1);
  } catch (...) {
  }
}

void HandlerGuard::End(int status) {
  ended_ = true;
  programEnd_.End(status);
}

}  // namespace voskel
