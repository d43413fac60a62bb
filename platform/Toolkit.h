#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/MessageBox.h"
#include "platform/ProgramEnd.h"
#include "platform/Window.h"

namespace voskel {

// The form toolkit the program runs on, one for the process: it makes the
// window and runs the event loop.
class Toolkit {
 public:
  virtual ~Toolkit() = default;

  // A new top-level window without controls, not yet shown.
  virtual std::unique_ptr<Window> NewWindow() = 0;
  virtual MessageBox& Messages() = 0;
  virtual ProgramEnd& End() = 0;
  // Runs task once the event loop is running.
  virtual void Later(std::function<void()> task) = 0;
  // Opens a file in the application the user has chosen for its type (a
  // page in the default browser). False when nothing could be started.
  virtual bool OpenDocument(const std::string& path) = 0;
  // Runs the event loop until the program ends; returns the exit status.
  virtual int Run() = 0;
};

}  // namespace voskel
