// The folder list with 100,000 subfolders:
//  - folder_refill_100000: opening a folder that changed since it was last
//    read (the event loop's turn included, which lays out the list), against
//    reading and sorting the names alone;
//  - folder_return_100000: going back into it from one of its subfolders,
//    against a budget of 5 ms;
//  - folder_letters_100000: type-ahead in it, against a budget of 1 ms.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "bench/PairedRatio.h"
#include "bench/WidgetBench.h"
#include "platform/qt/FolderList.h"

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

// The application, made before any widget.
struct WithApplication {
  WithApplication() { voskel::bench::EnsureApplication(); }
};

// The folder list as the window shows it (its size and place), showing folder.
struct ShownFolderList : WithApplication {
  explicit ShownFolderList(const std::string& folder) {
    list->setGeometry(16, 200, 281, 160);
    window.resize(312, 410);
    window.show();
    list->SetPath(folder);
    QApplication::processEvents();
  }

  QWidget window;
  voskel::qt::FolderList* list = new voskel::qt::FolderList(&window);
};

// Gives folder a modification time it never had, as a change inside it would.
void Touch(const std::string& folder) {
  static long long next = 1000000000;
  const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(++next), 0}};
  utimensat(AT_FDCWD, folder.c_str(), times, 0);
}

void BM_folder_refill_100000(benchmark::State& state) {
  Folder(0);
  ShownFolderList shown(Folder(1));
  voskel::qt::FolderList* list = shown.list;
  int next = 0;
  voskel::bench::RunPaired(
      state, "reading and sorting the names alone", 1.2,
      [&] {
        // A folder other than the one shown, changed since it was last read:
        // the recent listings cannot stand in for reading it.
        Touch(Folder(next));
        list->SetPath(Folder(next));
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

// Going back into the large folder from one of its subfolders, and the
// event loop's turn after it, against a budget of 5 ms.
void BM_folder_return_100000(benchmark::State& state) {
  ShownFolderList shown(Folder(0));
  voskel::qt::FolderList* list = shown.list;
  const std::string sub = list->List(0);
  std::vector<double> times;
  for (auto _ : state) {
    list->SetPath(sub);
    QApplication::processEvents();
    const auto goBack = [&] {
      list->SetPath(Folder(0));
      QApplication::processEvents();
    };
    times.push_back(voskel::bench::CpuMicrosecondsOf(goBack));
  }
  const double median = voskel::bench::Median(times);
  voskel::bench::Report(state, "a budget of 5 ms", 1.0, median, 5000.0, median / 5000.0);
  if (list->ListCount() != kSubfolders) state.SkipWithError("the folder did not come back");
}
BENCHMARK(BM_folder_return_100000)->Unit(benchmark::kMillisecond)->Iterations(20);

// Typing a name's first letters in the large folder, and the event loop's
// turn after it (the list scrolls to the entry), against a budget of 1 ms.
// Each text is sought afresh from the current folder: the highlight goes
// back there and the text typed so far is forgotten (an empty search)
// before the clock starts.
void BM_folder_letters_100000(benchmark::State& state) {
  ShownFolderList shown(Folder(0));
  voskel::qt::FolderList* list = shown.list;
  int next = 0;
  bool allFound = true;
  std::vector<double> times;
  for (auto _ : state) {
    list->SetListIndex(-1);
    list->keyboardSearch(QString());
    QApplication::processEvents();
    const QString text = QStringLiteral("folder %1").arg(next = (next + 7) % 10);
    const auto search = [&] {
      list->keyboardSearch(text);
      QApplication::processEvents();
    };
    times.push_back(voskel::bench::CpuMicrosecondsOf(search));
    const std::string found = list->List(list->ListIndex());
    allFound = allFound && list->ListIndex() >= 0 &&
               Lowered(found.substr(found.rfind('/') + 1)).starts_with(text.toStdString());
  }
  const double median = voskel::bench::Median(times);
  voskel::bench::Report(state, "a budget of 1 ms", 1.0, median, 1000.0, median / 1000.0);
  if (!allFound) state.SkipWithError("a text did not highlight a name starting with it");
}
BENCHMARK(BM_folder_letters_100000)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
