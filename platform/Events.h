#pragma once

#include <functional>

#include "platform/MessageBox.h"
#include "platform/ProgramEnd.h"

namespace voskel {

// The one dispatch point of every event handler. A failure that the handler
// does not handle itself (a Failure, or any other exception) never crosses
// the toolkit's event loop: it is reported in a message box with its number
// and description, and the program ends. After the end no further handler
// runs.
class Events {
 public:
  Events(MessageBox& messageBox, ProgramEnd& programEnd) : messageBox_(messageBox), programEnd_(programEnd) {}

  void Run(const std::function<void()>& handler) noexcept;

  // Wraps a handler so that it runs through Run.
  std::function<void()> Bind(std::function<void()> handler);

  bool Ended() const noexcept { return ended_; }
  MessageBox& Messages() noexcept { return messageBox_; }
  void End(int status);

 private:
  MessageBox& messageBox_;
  ProgramEnd& programEnd_;
  bool ended_ = false;
};

}  // namespace voskel
