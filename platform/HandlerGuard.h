#pragma once

#include <functional>

#include "platform/MessageBox.h"
#include "platform/ProgramEnd.h"

namespace voskel {

// Runs every event handler of the window. A failure that the handler does
// not handle itself (a Failure, or any other exception) never crosses the
// toolkit's event loop: it is reported in a message box with its number and
// description, and the program ends. After the end no further handler runs.
class HandlerGuard {
 public:
  HandlerGuard(MessageBox& messageBox, ProgramEnd& programEnd)
      : messageBox_(messageBox), programEnd_(programEnd) {}

  void Run(const std::function<void()>& handler) noexcept;

  bool Ended() const noexcept { return ended_; }
  // Ends the program; no handler runs afterwards.
  void End(int status);

 private:
  MessageBox& messageBox_;
  ProgramEnd& programEnd_;
  bool ended_ = false;
};

}  // namespace voskel
