// Start-up to a shown window, and resident memory then: voskel's window
// against a bare Qt window with the same number and kinds of widgets. Each
// run is a fresh process that ends once its window is shown, measured by the
// CPU time it used (so a loaded machine does not change the verdict); the
// two kinds alternate and are compared run by run.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/MeasureLine.h"
#include "bench/WidgetBench.h"
#include "platform/qt/AccessibleInterfaces.h"
#include "ui/ControlTable.h"
#include "ui/Form1.h"

namespace {

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// The same number and kinds of plain Qt widgets as the main window, with
// the same captions, in a plain QWidget of the same size.
void ShowBareWindow(QWidget& window) {
  for (const voskel::ControlRow& desc : voskel::kControlTable) {
    const QString caption =
        QString::fromUtf8(desc.caption.data(), static_cast<qsizetype>(desc.caption.size()));
    QWidget* widget = nullptr;
    switch (desc.kind) {
      case voskel::ControlClass::TextBox:
        widget = new QLineEdit(&window);
        break;
      case voskel::ControlClass::ListBox:
      case voskel::ControlClass::DirListBox:
        widget = new QListWidget(&window);
        break;
      case voskel::ControlClass::CommandButton:
        widget = new QPushButton(caption, &window);
        break;
      case voskel::ControlClass::Frame:
        widget = new QFrame(&window);
        break;
      case voskel::ControlClass::Label:
        widget = new QLabel(caption, &window);
        break;
    }
    widget->setGeometry(desc.left / 15, desc.top / 15, desc.width / 15, desc.height / 15);
    widget->setVisible(desc.visible);
  }
  window.setFixedSize(312, 410);
  window.show();
}

// The child: builds one window, reports its memory once shown, and exits.
int Child(int argc, char** argv, bool bare) {
  QApplication app(argc, argv);
  voskel::bench::SilentMessageBox box;
  voskel::bench::NoProgramEnd end;
  QWidget bareWindow;
  std::unique_ptr<voskel::Form1> form;
  QWidget* shown = nullptr;
  if (bare) {
    ShowBareWindow(bareWindow);
    shown = &bareWindow;
  } else {
    voskel::qt::InstallAccessibleInterfaces();  // as the toolkit does at start
    auto window = std::make_unique<voskel::qt::Window>();
    shown = window.get();
    form = std::make_unique<voskel::Form1>(std::move(window), box, end);
    form->Start();
  }
  while (!shown->isVisible()) QApplication::processEvents();
  QApplication::processEvents();
  std::printf("%ld\n", ResidentKiB());
  std::fflush(stdout);
  return 0;
}

struct Sample {
  double milliseconds;
  long residentKiB;
};

Sample RunChild(const char* self, const char* kind) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) std::exit(1);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    execl(self, self, kind, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  char buffer[64] = {};
  const ssize_t n = read(pipeFds[0], buffer, sizeof buffer - 1);
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
  if (n <= 0) {
    std::fprintf(stderr, "bench_startup: the %s child reported nothing\n", kind);
    std::exit(1);
  }
  return {ms(usage.ru_utime) + ms(usage.ru_stime), std::atol(buffer)};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc > 1 && std::strcmp(argv[1], "--child-form") == 0) return Child(argc, argv, false);
  if (argc > 1 && std::strcmp(argv[1], "--child-bare") == 0) return Child(argc, argv, true);

  constexpr int kRuns = 15;
  std::vector<double> timeRatios, memoryRatios, formMs, bareMs;
  RunChild(argv[0], "--child-form");  // warm the file cache for both
  RunChild(argv[0], "--child-bare");
  for (int i = 0; i < kRuns; ++i) {
    const Sample form = RunChild(argv[0], "--child-form");
    const Sample bare = RunChild(argv[0], "--child-bare");
    formMs.push_back(form.milliseconds);
    bareMs.push_back(bare.milliseconds);
    timeRatios.push_back(form.milliseconds / bare.milliseconds);
    memoryRatios.push_back(static_cast<double>(form.residentKiB) / static_cast<double>(bare.residentKiB));
  }
  std::printf("start-up CPU time to a shown window: voskel %.1f ms, bare Qt window %.1f ms\n", Median(formMs),
              Median(bareMs));
  const char* const floor = "a bare Qt window with the same widgets";
  bool met = voskel::bench::PrintMeasure("start_up", Median(timeRatios), floor, 1.15);
  met = voskel::bench::PrintMeasure("resident_memory_when_shown", Median(memoryRatios), floor, 1.15) && met;
  return met ? 0 : 3;
}
