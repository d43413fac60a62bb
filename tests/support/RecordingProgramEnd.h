#pragma once

#include <vector>

#include "platform/ProgramEnd.h"

namespace voskel::test {

// Records the program's end instead of ending the test process.
class RecordingProgramEnd final : public ProgramEnd {
 public:
  void End(int status) override { statuses.push_back(status); }
  std::vector<int> statuses;
};

}  // namespace voskel::test
