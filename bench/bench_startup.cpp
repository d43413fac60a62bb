// Start-up to a shown window, and resident memory then: voskel's window
// against a bare Qt window with the same number and kinds of widgets. Each
// run is a fresh process, measured from its start to the moment its window
// is shown; the two kinds alternate so that both see the same machine.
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
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/WidgetBench.h"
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
    form = std::make_unique<voskel::Form1>(box, end);
    form->Start();
    shown = form.get();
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
  const auto start = std::chrono::steady_clock::now();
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
  const auto shownAt = std::chrono::steady_clock::now();
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (n <= 0) {
    std::fprintf(stderr, "bench_startup: the %s child reported nothing\n", kind);
    std::exit(1);
  }
  return {std::chrono::duration<double, std::milli>(shownAt - start).count(), std::atol(buffer)};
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
  std::vector<double> formMs, bareMs, formKiB, bareKiB;
  RunChild(argv[0], "--child-form");  // warm the file cache for both
  RunChild(argv[0], "--child-bare");
  for (int i = 0; i < kRuns; ++i) {
    const Sample form = RunChild(argv[0], "--child-form");
    const Sample bare = RunChild(argv[0], "--child-bare");
    formMs.push_back(form.milliseconds);
    bareMs.push_back(bare.milliseconds);
    formKiB.push_back(static_cast<double>(form.residentKiB));
    bareKiB.push_back(static_cast<double>(bare.residentKiB));
  }
  const double timeRatio = Median(formMs) / Median(bareMs);
  const double memoryRatio = Median(formKiB) / Median(bareKiB);
  std::printf(
      "start-up to a shown window: voskel %.1f ms, bare Qt window %.1f ms, ratio %.2f (goal <= 1.15)\n",
      Median(formMs), Median(bareMs), timeRatio);
  std::printf(
      "resident memory when shown: voskel %.0f KiB, bare Qt window %.0f KiB, ratio %.2f (goal <= 1.15)\n",
      Median(formKiB), Median(bareKiB), memoryRatio);
  return 0;
}
