#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/TextOutput.h"

namespace voskel::test {

// Keeps the lines in memory as written (UTF-8, no line ends).
class RecordingOutput final : public TextOutput {
 public:
  void Open(const std::string& openedPath) override {
    path = openedPath;
    ++opened;
  }
  void WriteLine(std::string_view line) override { lines.emplace_back(line); }
  void Close() override { ++closed; }

  std::string path;
  std::vector<std::string> lines;
  int opened = 0;
  int closed = 0;
};

}  // namespace voskel::test
