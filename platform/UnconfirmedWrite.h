#pragma once

#include "platform/Failure.h"

namespace voskel {

// A failure that came after the new file had already replaced the old one:
// the file is in place, but the system could not confirm that it is on
// disk. It carries the system's own failure.
class UnconfirmedWrite : public Failure {
 public:
  explicit UnconfirmedWrite(const Failure& failure) : Failure(failure) {}
};

}  // namespace voskel
