#pragma once

namespace voskel {

// Ends the program at once. status 0 is an ordinary end (Exit, closing the
// window); anything else follows an uncaught failure.
class ProgramEnd {
 public:
  virtual ~ProgramEnd() = default;
  virtual void End(int status) = 0;
};

}  // namespace voskel
