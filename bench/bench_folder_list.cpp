// The folder list with 100,000 subfolders:
//  - folder_refill_100000: opening a folder that changed since it was last
//    read (the event loop's turn included, which lays out the list), against
//    reading and sorting the names alone;
//  - folder_reopen_100000: a key press in the window's folder list that
//    reopens the unchanged current folder, as every key does, against a
//    budget of 5 ms.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "bench/PairedRatio.h"
#include "bench/WidgetBench.h"
#include "platform/qt/FolderList.h"
#include "ui/Form1.h"

namespace {

constexpr int kSubfolders = 100000;

// Two folders of 100,000 subfolders each, made once, on a memory file
// system where making them takes seconds rather than minutes.
const std::string& Folder(int which) {
  static QTemporaryDir temp(QDir(QStringLiteral("/dev/shm")).exists()
                                ? QStringLiteral("/dev/shm/voskel-bench-XXXXXX")
                                : QDir::tempPath() + QStringLiteral("/voskel-bench-XXXXXX"));
  static const std::vector<std::string> folders = [] {
    std::vector<std::string> made;
    for (const char* name : {"/one", "/two"}) {
      const std::string root = temp.path().toStdString() + name;
      mkdir(root.c_str(), 0755);
      for (int i = 0; i < kSubfolders; ++i) {
        // Mixed case and an order unlike creation order, so the sort has work.
        const int n = (i * 7919) % kSubfolders;
        const std::string sub = (n % 2 == 0 ? "Folder " : "folder ") + std::to_string(n);
        mkdir((root + "/" + sub).c_str(), 0755);
      }
      made.push_back(root);
    }
    return made;
  }();
  return folders[static_cast<std::size_t>(which)];
}

std::string Lowered(const std::string& text) {
  std::string lowered = text;
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// Reading the visible subfolders' names and sorting them without regard to case.
std::size_t ReadAndSort(const std::string& folder) {
  std::vector<std::pair<std::string, std::string>> names;  // lowered, as found
  DIR* dir = opendir(folder.c_str());
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.' || entry->d_type != DT_DIR) continue;
    names.emplace_back(Lowered(entry->d_name), entry->d_name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  benchmark::DoNotOptimize(names.data());
  return names.size();
}

void BM_folder_refill_100000(benchmark::State& state) {
  voskel::bench::EnsureApplication();
  Folder(0);
  Folder(1);
  QWidget window;
  auto* list = new voskel::qt::FolderList(&window);
  list->setGeometry(16, 200, 281, 160);
  window.resize(312, 410);
  window.show();
  list->SetPath(Folder(1));
  QApplication::processEvents();
  int next = 0;
  voskel::bench::RunPaired(
      state, "reading and sorting the names alone", 1.2,
      [&] {
        list->SetPath(Folder(next));  // a folder other than the one shown
        next = 1 - next;
        QApplication::processEvents();
      },
      [&] { ReadAndSort(Folder(next)); });
  // The count's own type, which was 16 bits before it could hold this many.
  using Count = decltype(list->ListCount());
  if (list->ListCount() != static_cast<Count>(kSubfolders))
    state.SkipWithError("the list does not hold every subfolder");
}
BENCHMARK(BM_folder_refill_100000)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_folder_reopen_100000(benchmark::State& state) {
  voskel::bench::EnsureApplication();
  voskel::bench::SilentMessageBox box;
  voskel::bench::NoProgramEnd end;
  voskel::Form1 form = voskel::bench::NewForm(box, end);
  form.Start();
  form.Dir1->SetPath(Folder(0));
  form.Dir1->SetFocus();
  QApplication::processEvents();
  voskel::bench::RunAgainstBudget(state, "a budget of 5 ms for a key press", 5000.0, [&] {
    // Shift alone: the handler reopens the highlighted (current) folder and
    // the list itself does nothing with the key.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(&voskel::qt::WidgetOf(*form.Dir1), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(&voskel::qt::WidgetOf(*form.Dir1), &release);
    QApplication::processEvents();
  });
  using Count = decltype(form.Dir1->ListCount());
  if (form.Dir1->Path() != Folder(0) || form.Dir1->ListCount() != static_cast<Count>(kSubfolders)) {
    state.SkipWithError("the key did not reopen the folder");
  }
}
BENCHMARK(BM_folder_reopen_100000)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
