// The program on the Linux desktop: Qt as the toolkit.
#include <cstdio>
#include <optional>

#include "platform/qt/QtServices.h"
#include "platform/qt/Toolkit.h"
#include "ui/CommandLine.h"
#include "ui/Program.h"

int main(int argc, char** argv) {
  if (const std::optional<int> status = voskel::AnswerWithoutWindow(argc, argv)) return *status;
  if (!voskel::qt::HasDisplay()) {
    std::fputs("voskel: no display to open its window on (set DISPLAY or WAYLAND_DISPLAY)\n", stderr);
    return 2;
  }
  voskel::qt::Toolkit toolkit(argc, argv);  // takes Qt's own options out of argv
  return voskel::RunProgram(toolkit, voskel::ArgumentsOf(argc, argv));
}
