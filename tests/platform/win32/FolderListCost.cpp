// The folder list's costs under Wine, in microseconds, for each folder
// named on the command line (one with 10 subfolders, one with 100,000):
// opening it, opening it again unchanged, seeking a name by type-ahead and
// moving the highlight to the last subfolder. The window is not shown: what
// is timed is the list, not the X server painting it.
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/win32/FolderList.h"
#include "platform/windows/WideText.h"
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

int wmain(int argc, wchar_t** argv) {
  voskel::test::HostWindow host;
  for (int i = 1; i < argc; ++i) {
    const std::string folder = voskel::Narrow(argv[i]);
    voskel::win32::FolderList list(host.Handle(), 1, RECT{10, 10, 200, 300}, nullptr);
    host.Serve(list);
    const double open = Cost([&](int) { list.SetPath(folder); }, 1);
    const double again = Cost([&](int) { list.SetPath(folder); }, 20);
    const double seek = Cost(
        [&](int) {
          for (const wchar_t c : {L'f', L'o', L'l', L'd'}) SendMessageW(list.Handle(), WM_CHAR, c, 1);
        },
        20);
    const double last = Cost([&](int) { list.SetListIndex(list.ListCount() - 1); }, 20);
    std::printf(
        "%6d subfolders: open %.0f us, open again %.1f us, type-ahead of 4 keys %.1f us, to the last %.1f "
        "us\n",
        list.ListCount(), open, again, seek, last);
  }
  return 0;
}
