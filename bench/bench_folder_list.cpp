// Refilling the folder list for a folder with 10,000 subfolders, against
// listing and sorting those subfolders alone.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <sys/stat.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "bench/WidgetBench.h"
#include "platform/qt/FolderList.h"

namespace {

constexpr int kSubfolders = 10000;

const std::string& Folder() {
  static QTemporaryDir temp;
  static const std::string folder = [] {
    const std::string root = temp.path().toStdString();
    for (int i = 0; i < kSubfolders; ++i) {
      // Mixed case and an order unlike creation order, so the sort has work.
      const int n = (i * 7919) % kSubfolders;
      const std::string name = (n % 2 == 0 ? "Folder " : "folder ") + std::to_string(n);
      mkdir((root + "/" + name).c_str(), 0755);
    }
    return root;
  }();
  return folder;
}

void BM_RefillFolderList(benchmark::State& state) {
  voskel::bench::EnsureApplication();
  const std::string& folder = Folder();
  voskel::FolderList list;
  list.resize(280, 160);
  for (auto _ : state) {
    list.SetPath(folder);
    benchmark::DoNotOptimize(list.ListCount());
  }
  if (list.ListCount() != kSubfolders) state.SkipWithError("the list does not hold every subfolder");
  state.counters["goal"] = 3.0;
}
BENCHMARK(BM_RefillFolderList)->Unit(benchmark::kMillisecond);

std::string Lowered(const std::string& text) {
  std::string lowered = text;
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

void BM_RefillFolderList_Floor(benchmark::State& state) {
  const std::string& folder = Folder();
  for (auto _ : state) {
    std::vector<std::pair<std::string, std::string>> names;  // lowered, as found
    DIR* dir = opendir(folder.c_str());
    while (const dirent* entry = readdir(dir)) {
      if (entry->d_name[0] == '.' || entry->d_type != DT_DIR) continue;
      names.emplace_back(Lowered(entry->d_name), entry->d_name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    benchmark::DoNotOptimize(names.data());
  }
}
BENCHMARK(BM_RefillFolderList_Floor)->Unit(benchmark::kMillisecond);

}  // namespace
