// The list box's costs under Wine: adding a row and moving a row at either
// end, at 10 and at 32,000 rows, in microseconds per change. The window is
// not shown: what is timed is the list, not the X server painting it.
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/win32/ListBox.h"
#include "tests/platform/win32/HostWindow.h"

namespace {

double Microseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1e6 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

template <typename Change>
double Cost(Change change, int times) {
  LARGE_INTEGER from;
  LARGE_INTEGER to;
  QueryPerformanceCounter(&from);
  for (int i = 0; i < times; ++i) change(i);
  QueryPerformanceCounter(&to);
  return Microseconds(from, to) / times;
}

}  // namespace

int main() {
  voskel::test::HostWindow host;
  for (const int rows : {10, 32000}) {
    voskel::win32::ListBox list(host.Handle(), 1, RECT{10, 10, 200, 300}, nullptr);
    for (int i = 0; i < rows; ++i) list.AddItem("row " + std::to_string(i));
    list.SetListIndex(0);
    const double add = Cost(
        [&](int) {
          list.AddItem("added");
          list.RemoveItem(static_cast<std::int16_t>(list.ListCount() - 1));
        },
        200);
    const double moveFirst = Cost(
        [&](int) {
          const std::string text = list.List(0);
          list.RemoveItem(0);
          list.AddItem(text, 1);
        },
        200);
    const auto last = static_cast<std::int16_t>(rows - 1);
    const double moveLast = Cost(
        [&](int) {
          const std::string text = list.List(last);
          list.RemoveItem(last);
          list.AddItem(text, static_cast<std::int16_t>(last - 1));
        },
        200);
    std::printf("%5d rows: add+remove at the end %.1f us, move first down %.1f us, move last up %.1f us\n",
                rows, add, moveFirst, moveLast);
  }
}
