#pragma once

#include <optional>
#include <string>

#include "platform/MessageBox.h"
#include "platform/ProgramEnd.h"

namespace voskel::qt {

// The modal message box of the toolkit.
class QtMessageBox final : public MessageBox {
 public:
  void Show(const std::string& text, MessageStyle style, const std::optional<std::string>& title) override;
};

// Leaves every event loop of the application with the status, so that
// main returns at once.
class QtProgramEnd final : public ProgramEnd {
 public:
  void End(int status) override;
};

// True when a window can be shown: a display, a Wayland display, or a Qt
// platform named in QT_QPA_PLATFORM.
bool HasDisplay();

}  // namespace voskel::qt
