#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/MessageBox.h"

namespace voskel::test {

// Records every message instead of showing it, so no test blocks on a
// modal box.
class RecordingMessageBox final : public MessageBox {
 public:
  struct Shown {
    std::string text;
    MessageStyle style;
    std::optional<std::string> title;
    friend bool operator==(const Shown&, const Shown&) = default;
  };

  void Show(const std::string& text, MessageStyle style, const std::optional<std::string>& title) override {
    shown.push_back({text, style, title});
  }

  std::vector<Shown> shown;
};

}  // namespace voskel::test
