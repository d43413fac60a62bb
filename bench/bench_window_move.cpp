// Up and Down at the ends of a full list of 32,767 links in the window (the
// two list boxes, the List1_Click a move raises, and the event loop's turn
// after each click), against the toolkit's floor for the same visible result:
// on a plain QListWidget pair, two rows' texts changed in each list, the
// selection moved and the texts put into the line edits. The floor's lists
// hold 100 rows: QListWidget lays out every row again after any change of a
// row (about 30 ns a row), which at 100 rows costs next to nothing, so the
// floor is what the toolkit needs for the change itself, and a move that
// grew with the list would miss the goal.
//  - move_at_the_ends: Down and Up at the top, Up and Down at the bottom;
//  - pull_back_at_the_ends: Down on the last entry, Up on the first, which
//    leave the entry in place (the floor still swaps two neighbours).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>
#include <memory>
#include <string>

#include "bench/PairedRatio.h"
#include "bench/WidgetBench.h"
#include "model/LinkList.h"
#include "ui/Form1.h"

namespace {

constexpr int kLast = voskel::kMaxLinks - 1;
constexpr int kFloorRows = 100;
constexpr int kFloorLast = kFloorRows - 1;
const char* const kFloorName =
    "the toolkit: a 100-row QListWidget pair, two rows' texts in each, the selection, the line edits' texts";

std::string Text(int i) { return "リンク " + std::to_string(i); }
std::string Path(int i) { return "https://www.example.com/" + std::to_string(i) + ".html"; }

struct FullWindow {
  voskel::bench::SilentMessageBox box;
  voskel::bench::NoProgramEnd end;
  voskel::Form1 form{voskel::bench::NewForm(box, end)};

  FullWindow() {
    form.Start();
    for (int i = 0; i < voskel::kMaxLinks; ++i) {
      form.List1->AddItem(Text(i));
      form.List2->AddItem(Path(i));
    }
    form.Command5->SetEnabled(true);
    form.Command6->SetEnabled(true);
    QApplication::processEvents();
  }
  void Select(int row) {
    form.List1->SetListIndex(static_cast<std::int16_t>(row));
    QApplication::processEvents();
  }
  void Up() {
    voskel::bench::Click(form.Command5);
    QApplication::processEvents();
  }
  void Down() {
    voskel::bench::Click(form.Command6);
    QApplication::processEvents();
  }
};

// The same rows in plain toolkit widgets, placed as the window's.
struct FloorWindow {
  QWidget window;
  QListWidget* shown = new QListWidget(&window);
  QListWidget* hidden = new QListWidget(&window);
  QLineEdit* text = new QLineEdit(&window);
  QLineEdit* path = new QLineEdit(&window);

  FloorWindow() {
    window.resize(312, 410);
    shown->setGeometry(16, 14, 105, 160);
    shown->setUniformItemSizes(true);
    hidden->hide();
    text->setGeometry(128, 40, 161, 22);
    path->setGeometry(128, 88, 161, 22);
    QStringList texts;
    QStringList paths;
    for (int i = 0; i < kFloorRows; ++i) {
      texts << QString::fromStdString(Text(i));
      paths << QString::fromStdString(Path(i));
    }
    shown->addItems(texts);
    hidden->addItems(paths);
    window.show();
    QApplication::processEvents();
  }
  // As List1_Click does: both texts of the selected entry into the boxes.
  void Select(int row) {
    shown->setCurrentRow(row);
    text->setText(shown->item(row)->text());
    path->setText(hidden->item(row)->text());
    QApplication::processEvents();
  }
  // Swaps rows a and b in both lists and selects b.
  void Swap(int a, int b) {
    for (QListWidget* list : {shown, hidden}) {
      const QString first = list->item(a)->text();
      list->item(a)->setText(list->item(b)->text());
      list->item(b)->setText(first);
      if (list == shown) {
        list->setCurrentRow(b);
        text->setText(list->item(b)->text());
      }
    }
    QApplication::processEvents();
  }
};

void BM_move_at_the_ends(benchmark::State& state) {
  voskel::bench::EnsureApplication();
  FullWindow full;
  FloorWindow floor;
  voskel::bench::RunPaired(
      state, kFloorName, 2.0,
      [&] {
        full.Select(0);
        full.Down();
        full.Up();
        full.Select(kLast);
        full.Up();
        full.Down();
      },
      [&] {
        floor.Select(0);
        floor.Swap(0, 1);
        floor.Swap(1, 0);
        floor.Select(kFloorLast);
        floor.Swap(kFloorLast, kFloorLast - 1);
        floor.Swap(kFloorLast - 1, kFloorLast);
      });
  if (full.form.List1->ListIndex() != kLast || full.form.List1->List(kLast) != Text(kLast)) {
    state.SkipWithError("the window's moves went wrong");
  }
}
BENCHMARK(BM_move_at_the_ends)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_pull_back_at_the_ends(benchmark::State& state) {
  voskel::bench::EnsureApplication();
  FullWindow full;
  FloorWindow floor;
  voskel::bench::RunPaired(
      state, kFloorName, 2.0,
      [&] {
        full.Select(kLast);
        full.Down();
        full.Select(0);
        full.Up();
      },
      [&] {
        floor.Select(kFloorLast);
        floor.Swap(kFloorLast - 1, kFloorLast);
        floor.Select(0);
        floor.Swap(1, 0);
      });
  if (full.form.List1->ListIndex() != 0 || full.form.List1->List(0) != Text(0)) {
    state.SkipWithError("the window's moves went wrong");
  }
}
BENCHMARK(BM_pull_back_at_the_ends)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace
