#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <memory>
#include <optional>
#include <string>

#include "platform/MessageBox.h"
#include "platform/ProgramEnd.h"
#include "platform/qt/ControlOf.h"
#include "platform/qt/Window.h"
#include "ui/Form1.h"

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

// The program's window on Qt.
inline Form1 NewForm(MessageBox& box, ProgramEnd& end) {
  return Form1(std::make_unique<qt::Window>(), box, end);
}

// A click on a button, as the user makes it.
inline void Click(CommandButton* button) { dynamic_cast<QAbstractButton&>(*button).click(); }

}  // namespace voskel::bench
