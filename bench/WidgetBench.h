#pragma once

#include <QApplication>
#include <optional>
#include <string>

#include "platform/MessageBox.h"
#include "platform/ProgramEnd.h"

namespace voskel::bench {

// The widgets need an application; a benchmark picks the offscreen platform
// itself so that it runs without a display.
inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "voskel-bench";
  static char* argv[] = {name, nullptr};
  static const QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);  // lives until the process ends
  }();
  (void)app;
}

// A window under measurement shows no message and never ends the program.
class SilentMessageBox final : public MessageBox {
 public:
  void Show(const std::string&, MessageStyle, const std::optional<std::string>&) override {}
};

class NoProgramEnd final : public ProgramEnd {
 public:
  void End(int) override {}
};

}  // namespace voskel::bench
