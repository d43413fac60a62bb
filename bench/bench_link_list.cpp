// Filling the link list to its 32,767 entries and moving an entry at each
// end, against the same work on a std::vector of pairs. The two run as
// separate benchmarks: timed back to back, each would inherit the other's
// heap and the comparison would measure the allocator instead.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "model/LinkList.h"

namespace {

struct Texts {
  std::vector<std::string> display;
  std::vector<std::string> paths;
};

const Texts& Inputs() {
  static const Texts texts = [] {
    Texts t;
    for (int i = 0; i < voskel::kMaxLinks; ++i) {
      t.display.push_back("リンク番号 " + std::to_string(i));
      t.paths.push_back("https://www.example.com/page/" + std::to_string(i) + ".html");
    }
    return t;
  }();
  return texts;
}

void BM_FillAndMove(benchmark::State& state) {
  const Texts& in = Inputs();
  const std::int16_t last = voskel::kMaxLinks - 1;
  for (auto _ : state) {
    voskel::LinkList links;
    for (std::size_t i = 0; i < in.display.size(); ++i) links.Append(in.display[i], in.paths[i]);
    // A move at each end, and the step past each end that stays put.
    benchmark::DoNotOptimize(links.MoveDown(0));
    benchmark::DoNotOptimize(links.MoveUp(0));
    benchmark::DoNotOptimize(links.MoveUp(last));
    benchmark::DoNotOptimize(links.MoveDown(last));
  }
  state.counters["goal"] = 2.0;
}
BENCHMARK(BM_FillAndMove)->Unit(benchmark::kMicrosecond);

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Moves one place, staying put at the ends, as the list's moves do.
int MoveInVector(Pairs& v, int source, int step) {
  const int target = source + step;
  if (target < 0 || target >= static_cast<int>(v.size())) return source;
  std::swap(v[static_cast<std::size_t>(source)], v[static_cast<std::size_t>(target)]);
  return target;
}

void BM_FillAndMove_Floor(benchmark::State& state) {
  const Texts& in = Inputs();
  const int last = voskel::kMaxLinks - 1;
  for (auto _ : state) {
    Pairs links;
    for (std::size_t i = 0; i < in.display.size(); ++i) links.emplace_back(in.display[i], in.paths[i]);
    benchmark::DoNotOptimize(MoveInVector(links, 0, +1));
    benchmark::DoNotOptimize(MoveInVector(links, 0, -1));
    benchmark::DoNotOptimize(MoveInVector(links, last, -1));
    benchmark::DoNotOptimize(MoveInVector(links, last, +1));
  }
}
BENCHMARK(BM_FillAndMove_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace
