#pragma once

#include <QApplication>
#include <functional>
#include <memory>
#include <string>

#include "platform/Toolkit.h"
#include "platform/qt/QtServices.h"

namespace voskel::qt {

// The toolkit (platform/Toolkit.h) on Qt 6 Widgets. Making it makes the
// application, which takes Qt's own options (-platform, -style ...) out of
// argc and argv, names the program to the desktop, makes the toolkit's own
// texts Japanese where Qt's translation is installed and installs the
// accessibility interfaces of the controls.
class Toolkit final : public voskel::Toolkit {
 public:
  Toolkit(int& argc, char** argv);

  std::unique_ptr<voskel::Window> NewWindow() override;
  MessageBox& Messages() override { return messages_; }
  ProgramEnd& End() override { return end_; }
  void Later(std::function<void()> task) override;
  bool OpenDocument(const std::string& path) override;
  int Run() override;

 private:
  QApplication application_;
  QtMessageBox messages_;
  QtProgramEnd end_;
};

}  // namespace voskel::qt
