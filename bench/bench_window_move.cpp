// A move at either end of a full list of 32,767 links in the window (the
// two list boxes and the List1_Click it raises), against the same moves on
// the plain link list.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "bench/PairedRatio.h"
#include "bench/WidgetBench.h"
#include "model/LinkList.h"
#include "ui/Form1.h"

namespace {

std::string Text(int i) { return "リンク " + std::to_string(i); }
std::string Path(int i) { return "https://www.example.com/" + std::to_string(i) + ".html"; }

void BM_MoveAtTheEndsOfAFullList(benchmark::State& state) {
  voskel::bench::EnsureApplication();
  voskel::bench::SilentMessageBox box;
  voskel::bench::NoProgramEnd end;
  voskel::Form1 form(box, end);
  form.Start();
  voskel::LinkList plain;
  for (int i = 0; i < voskel::kMaxLinks; ++i) {
    form.List1->AddItem(Text(i));
    form.List2->AddItem(Path(i));
    plain.Append(Text(i), Path(i));
  }
  form.Command5->setEnabled(true);
  form.Command6->setEnabled(true);
  QApplication::processEvents();
  const std::int16_t last = voskel::kMaxLinks - 1;

  // Down from the top and back up; up from the bottom, back down, and once
  // more down where the list ends.
  voskel::bench::RunPaired(
      state, 20.0,
      [&] {
        form.List1->SetListIndex(0);
        form.Command6->click();
        form.Command5->click();
        form.List1->SetListIndex(last);
        form.Command5->click();
        form.Command6->click();
        form.Command6->click();
      },
      [&] {
        plain.MoveUp(plain.MoveDown(0));
        plain.MoveDown(plain.MoveDown(plain.MoveUp(last)));
      });
  if (form.List1->ListIndex() != last) state.SkipWithError("the window's moves went wrong");
}
BENCHMARK(BM_MoveAtTheEndsOfAFullList)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
