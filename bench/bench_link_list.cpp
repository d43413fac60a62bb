// The link list as the user drives it: Adds through the window (Text1,
// Text2, the Add button, and the event loop's turn after each click, which
// lays out and paints the list).
//  - add_cost_at_the_end: the last 1,000 Adds of a full fill (to 32,767
//    links) against the first 1,000, paired Add by Add in two windows;
//  - memory_per_link: the heap the window's two list boxes hold per link
//    against a std::vector of string pairs holding the same texts.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <memory>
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

struct Window {
  voskel::bench::SilentMessageBox box;
  voskel::bench::NoProgramEnd end;
  voskel::Form1 form{voskel::bench::NewForm(box, end)};
  int links = 0;

  Window() {
    form.Start();
    QApplication::processEvents();
  }
  // One Add as the user makes it.
  void Add() {
    form.Text1->SetText(Text(links));
    form.Text2->SetText(Path(links));
    voskel::bench::Click(form.Command3);
    QApplication::processEvents();
    ++links;
  }
};

void BM_add_cost_at_the_end(benchmark::State& state) {
  voskel::bench::EnsureApplication();
  Window start;
  Window end;
  // The fill up to its last 1,000 Adds, straight into the list boxes.
  for (; end.links < kLinks - kSample; ++end.links) {
    end.form.List1->AddItem(Text(end.links));
    end.form.List2->AddItem(Path(end.links));
  }
  QApplication::processEvents();
  voskel::bench::RunPaired(
      state, "an Add at the start of a fill (the first 1,000)", 1.5, [&] { end.Add(); },
      [&] { start.Add(); });
  if (end.form.List2->ListCount() != kLinks) state.SkipWithError("the window did not take every link");
}
BENCHMARK(BM_add_cost_at_the_end)->Unit(benchmark::kMicrosecond)->Iterations(kSample);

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
    voskel::Form1 form = voskel::bench::NewForm(box, end);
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
