// The link list as the user drives it: Adds through the window (Text1,
// Text2, the Add button, and the event loop's turn after each click, which
// lays out and paints the list) up to the full 32,767 links.
//  - add_cost_at_the_end: an Add at the end of a full fill against an Add at
//    its start (the median of the last 1,000 against the first 1,000);
//  - memory_per_link: the heap the window's two list boxes hold per link
//    against a std::vector of string pairs holding the same texts.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <string>
#include <utility>
#include <vector>

#include "bench/PairedRatio.h"
#include "bench/WidgetBench.h"
#include "model/LinkList.h"
#include "ui/Form1.h"

namespace {

constexpr int kLinks = voskel::kMaxLinks;
constexpr int kSample = 1000;

std::string Text(int i) { return "リンク番号 " + std::to_string(i); }
std::string Path(int i) { return "https://www.example.com/page/" + std::to_string(i) + ".html"; }

// Bytes in use on the heap, large (mapped) blocks included.
std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

void BM_add_cost_at_the_end(benchmark::State& state) {
  voskel::bench::EnsureApplication();
  std::vector<double> first;
  std::vector<double> last;
  double fillUs = 0;
  double bytesPerLink = 0;
  for (auto _ : state) {
    voskel::bench::SilentMessageBox box;
    voskel::bench::NoProgramEnd end;
    voskel::Form1 form(box, end);
    form.Start();
    QApplication::processEvents();
    const std::size_t heapBefore = HeapInUse();
    const double fillStart = voskel::bench::ThreadCpuMicroseconds();
    for (int i = 0; i < kLinks; ++i) {
      const std::string text = Text(i);
      const std::string path = Path(i);
      auto add = [&] {
        form.Text1->SetText(text);
        form.Text2->SetText(path);
        form.Command3->click();
        QApplication::processEvents();
      };
      const double us = voskel::bench::CpuMicrosecondsOf(add);
      if (i < kSample) first.push_back(us);
      if (i >= kLinks - kSample) last.push_back(us);
    }
    fillUs = voskel::bench::ThreadCpuMicroseconds() - fillStart;
    bytesPerLink = static_cast<double>(HeapInUse() - heapBefore) / kLinks;
    if (form.List2->ListCount() != kLinks) state.SkipWithError("the window did not take every link");
  }
  const double firstUs = voskel::bench::Median(first);
  const double lastUs = voskel::bench::Median(last);
  voskel::bench::Report(state, "an Add at the start of the fill (median of the first 1,000)", 1.5, lastUs,
                        firstUs, lastUs / firstUs);
  state.counters["fill_s"] = fillUs / 1e6;
  state.counters["heap_per_link"] = bytesPerLink;
}
BENCHMARK(BM_add_cost_at_the_end)->Unit(benchmark::kSecond)->Iterations(1);

// The heap of the window's two list boxes per link, filled as the window
// fills them, against a vector of string pairs with the same texts.
void BM_memory_per_link(benchmark::State& state) {
  voskel::bench::EnsureApplication();
  std::vector<std::pair<std::string, std::string>> texts;
  for (int i = 0; i < kLinks; ++i) texts.emplace_back(Text(i), Path(i));
  double listBytes = 0;
  double floorBytes = 0;
  for (auto _ : state) {
    voskel::bench::SilentMessageBox box;
    voskel::bench::NoProgramEnd end;
    voskel::Form1 form(box, end);
    form.Start();
    QApplication::processEvents();
    std::size_t before = HeapInUse();
    for (const auto& [text, path] : texts) {
      form.List1->AddItem(text);
      form.List2->AddItem(path);
    }
    QApplication::processEvents();  // the view's own bookkeeping counts too
    listBytes = static_cast<double>(HeapInUse() - before) / kLinks;

    before = HeapInUse();
    {
      std::vector<std::pair<std::string, std::string>> copy;
      for (const auto& [text, path] : texts) copy.emplace_back(text, path);
      floorBytes = static_cast<double>(HeapInUse() - before) / kLinks;
      benchmark::DoNotOptimize(copy.data());
    }
  }
  voskel::bench::Report(state, "a std::vector of string pairs (bytes per link)", 2.0, listBytes, floorBytes,
                        listBytes / floorBytes);
}
BENCHMARK(BM_memory_per_link)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
