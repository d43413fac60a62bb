// The Win32 list's costs under Wine (or on Windows): voskel's two list
// boxes (List1 and List2 of the control table, in a shown window, moved
// together by the link list as the form's Add and Up/Down move them)
// against the floor, a bare Win32 window with two plain LISTBOX controls
// (strings kept by Windows) at the same places making the same visible
// change with LB_INSERTSTRING, LB_DELETESTRING and LB_SETCURSEL. Every
// change is painted before the clock stops (RedrawWindow with
// RDW_UPDATENOW); putting the pixels on the X server is Wine's, the same for
// both, and left out.
//
// A sample is a batch of cycles, each a change and the change that undoes
// it (Add then Delete of the last row; a move down then up), long enough
// for GetThreadTimes, whose clock ticks every 10 ms under Wine. voskel's
// batch and the floor's take turns at going first; the ratios are the
// medians of the pairs' ratios, in the thread's CPU time and in wall time.
//   bench_win32_list [NAME_PART]   runs the measures whose names hold it
// (VOSKEL_BENCH_TRACE set: each batch's number of cycles on stderr)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/MeasureLine.h"
#include "model/LinkList.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/ListBox.h"
#include "platform/win32/Window.h"
#include "ui/ControlTable.h"
#include "ui/ListBoxSequence.h"

namespace {

constexpr double kBatchMs = 250;
constexpr int kPairs = 11;
const char* const kFloorName = "a bare Win32 window with plain LISTBOX controls making the same change";

double WallMs() {
  LARGE_INTEGER now;
  LARGE_INTEGER frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return 1e3 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double ThreadCpuMs() {
  FILETIME created;
  FILETIME ended;
  FILETIME kernel;
  FILETIME user;
  GetThreadTimes(GetCurrentThread(), &created, &ended, &kernel, &user);
  const auto ticks = [](FILETIME t) {
    return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime);
  };
  return (ticks(kernel) + ticks(user)) / 1e4;
}

double Median(std::vector<double> values) {
  auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Paints what a change left to paint, as UpdateWindow does.
void Paint(HWND window) { RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

// Between batches, untimed: what is queued is dealt with, and Wine puts
// the painted pixels on the X server (it does so when the queue is empty).
void Settle() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

std::string DisplayText(int row) { return "リンク " + std::to_string(row); }
std::string LinkPath(int row) { return "c:\\pages\\" + std::to_string(row) + ".html"; }

// A window hidden while it is filled: thousands of rows added one by one
// update a shown list's scroll bar thousands of times, seconds under Wine.
class Hidden {
 public:
  explicit Hidden(HWND window) : window_(window) { ShowWindow(window_, SW_HIDE); }
  ~Hidden() {
    ShowWindow(window_, SW_SHOWNA);
    Paint(window_);
  }
  Hidden(const Hidden&) = delete;
  Hidden& operator=(const Hidden&) = delete;

 private:
  HWND window_;
};

// One side of a measure: its window and the changes it makes.
class Lists {
 public:
  virtual ~Lists() = default;
  virtual HWND Window() const = 0;
  virtual void Fill(int rows) = 0;
  virtual void Add() = 0;
  virtual void DeleteLast() = 0;
  // Swaps row with the one below it; the selection follows it.
  virtual void MoveDown(int row) = 0;
  virtual void MoveUp(int row) = 0;
  // Scrolls List1 so that its last row shows.
  void ShowEnd() {
    SendMessageW(List1(), LB_SETTOPINDEX, static_cast<WPARAM>(SendMessageW(List1(), LB_GETCOUNT, 0, 0) - 1),
                 0);
    Paint(Window());
  }
  virtual HWND List1() const = 0;
};

// voskel: the window of the form with List1 and List2 from its table, the
// link list over them.
class VoskelLists final : public Lists {
 public:
  VoskelLists() {
    window_.SetClientSize(voskel::kClientWidth, voskel::kClientHeight);
    for (const voskel::ControlRow& row : voskel::kControlTable) {
      if (row.name == "List1") list1_ = &dynamic_cast<voskel::win32::ListBox&>(window_.Create(row));
      if (row.name == "List2") list2_ = &dynamic_cast<voskel::win32::ListBox&>(window_.Create(row));
    }
    texts_ = std::make_unique<voskel::ListBoxSequence>(*list1_);
    paths_ = std::make_unique<voskel::ListBoxSequence>(*list2_);
    links_ = std::make_unique<voskel::LinkList>(*texts_, *paths_);
    window_.ShowCentred();
  }
  HWND Window() const override { return window_.Handle(); }
  HWND List1() const override { return list1_->Handle(); }
  HWND List2() const { return list2_->Handle(); }

  void Fill(int rows) override {
    const Hidden hidden(Window());
    while (links_->Count() > 0) links_->RemoveAt(static_cast<std::int16_t>(links_->Count() - 1));
    for (int i = 0; i < rows; ++i) links_->Append(DisplayText(i), LinkPath(i));
    Paint(Window());
  }
  void Add() override {
    links_->Append("added link", "c:\\pages\\added.html");
    Paint(Window());
  }
  void DeleteLast() override {
    links_->RemoveAt(static_cast<std::int16_t>(links_->Count() - 1));
    Paint(Window());
  }
  void MoveDown(int row) override { Move(row, +1); }
  void MoveUp(int row) override { Move(row, -1); }

 private:
  // As the form's Up and Down: the selection follows the row as soon as
  // the display texts are in their new order.
  void Move(int row, int step) {
    list1_->SetListIndex(static_cast<std::int16_t>(row));
    const auto select = [this](std::int16_t target) { list1_->SetListIndex(target); };
    if (step > 0) {
      links_->MoveDown(static_cast<std::int16_t>(row), select);
    } else {
      links_->MoveUp(static_cast<std::int16_t>(row), select);
    }
    Paint(Window());
  }

  voskel::win32::Window window_;
  voskel::win32::ListBox* list1_ = nullptr;
  voskel::win32::ListBox* list2_ = nullptr;
  std::unique_ptr<voskel::ListBoxSequence> texts_;
  std::unique_ptr<voskel::ListBoxSequence> paths_;
  std::unique_ptr<voskel::LinkList> links_;
};

// The floor: a bare window of the same size, style and font, two plain
// LISTBOX controls where voskel's are, as high rows, the same one shown.
class FloorLists final : public Lists {
 public:
  explicit FloorLists(const VoskelLists& like) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"voskel.FloorWindow";
    RegisterClassExW(&wc);
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(like.Window(), GWL_STYLE)) & ~WS_VISIBLE;
    RECT frame;
    GetWindowRect(like.Window(), &frame);
    window_ = CreateWindowExW(0, wc.lpszClassName, L"floor", style, frame.right + 20, frame.top,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                              wc.hInstance, nullptr);
    font_ = voskel::win32::NewUiFont(voskel::win32::DpiOf(window_));
    list1_ = ListLike(like.List1(), 1);
    list2_ = ListLike(like.List2(), 2);
    ShowWindow(window_, SW_SHOWNA);
    Paint(window_);
  }
  ~FloorLists() override {
    DestroyWindow(window_);
    DeleteObject(font_);
  }
  HWND Window() const override { return window_; }
  HWND List1() const override { return list1_; }

  void Fill(int rows) override {
    const Hidden hidden(window_);
    for (HWND list : {list1_, list2_}) SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < rows; ++i) {
      Insert(list1_, -1, DisplayText(i));
      Insert(list2_, -1, LinkPath(i));
    }
    Paint(window_);
  }
  void Add() override {
    Insert(list1_, -1, "added link");
    Insert(list2_, -1, "c:\\pages\\added.html");
    Paint(window_);
  }
  void DeleteLast() override {
    for (HWND list : {list1_, list2_})
      SendMessageW(list, LB_DELETESTRING, static_cast<WPARAM>(SendMessageW(list, LB_GETCOUNT, 0, 0) - 1), 0);
    Paint(window_);
  }
  void MoveDown(int row) override { Move(row, +1); }
  void MoveUp(int row) override { Move(row, -1); }

 private:
  static void Insert(HWND list, int at, const std::string& text) {
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(
                          CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0)),
                      L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        static_cast<int>(wide.size()));
    SendMessageW(list, LB_INSERTSTRING, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(wide.c_str()));
  }

  // The row taken out and put back one place further, in both lists; the
  // selection follows it in List1.
  void Move(int row, int step) {
    SendMessageW(list1_, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    for (HWND list : {list1_, list2_}) {
      std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, row, 0)) + 1, L'\0');
      SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()));
      SendMessageW(list, LB_DELETESTRING, row, 0);
      SendMessageW(list, LB_INSERTSTRING, static_cast<WPARAM>(row + step),
                   reinterpret_cast<LPARAM>(text.c_str()));
    }
    SendMessageW(list1_, LB_SETCURSEL, static_cast<WPARAM>(row + step), 0);
    Paint(window_);
  }

  HWND ListLike(HWND voskelList, int id) {
    RECT place;
    GetWindowRect(voskelList, &place);
    MapWindowPoints(nullptr, GetParent(voskelList), reinterpret_cast<POINT*>(&place), 2);
    const bool visible = (GetWindowLongPtrW(voskelList, GWL_STYLE) & WS_VISIBLE) != 0;
    HWND list = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                                WS_CHILD | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS |
                                    LBS_NOINTEGRALHEIGHT | (visible ? WS_VISIBLE : 0),
                                place.left, place.top, place.right - place.left, place.bottom - place.top,
                                window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleW(nullptr), nullptr);
    SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    SendMessageW(list, LB_SETITEMHEIGHT, 0, SendMessageW(voskelList, LB_GETITEMHEIGHT, 0, 0));
    return list;
  }

  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  HWND list1_ = nullptr;
  HWND list2_ = nullptr;
};

struct Cost {
  double cpuMs;   // the thread's, per cycle
  double wallMs;  // per cycle
};

Cost Batch(const std::function<void()>& cycle, int cycles) {
  Settle();
  const double cpu = ThreadCpuMs();
  const double wall = WallMs();
  for (int i = 0; i < cycles; ++i) cycle();
  return {(ThreadCpuMs() - cpu) / cycles, (WallMs() - wall) / cycles};
}

struct Paired {
  double cpuRatio, wallRatio;
  Cost voskel, floor;  // medians
};

// voskel's cycle and the floor's, batch against batch, in turns.
Paired RunPaired(const std::function<void()>& voskelCycle, const std::function<void()>& floorCycle) {
  int cycles = 1;
  while (Batch(voskelCycle, cycles).wallMs * cycles < kBatchMs / 4) cycles *= 2;
  cycles *= 4;
  if (std::getenv("VOSKEL_BENCH_TRACE") != nullptr) std::fprintf(stderr, "%d cycles a batch\n", cycles);
  std::vector<double> cpuRatios, wallRatios, vCpu, fCpu, vWall, fWall;
  for (int pair = 0; pair < kPairs; ++pair) {
    Cost v{};
    Cost f{};
    if (pair % 2 == 0) {
      v = Batch(voskelCycle, cycles);
      f = Batch(floorCycle, cycles);
    } else {
      f = Batch(floorCycle, cycles);
      v = Batch(voskelCycle, cycles);
    }
    cpuRatios.push_back(v.cpuMs / std::max(f.cpuMs, 1e-6));
    wallRatios.push_back(v.wallMs / std::max(f.wallMs, 1e-6));
    vCpu.push_back(v.cpuMs);
    fCpu.push_back(f.cpuMs);
    vWall.push_back(v.wallMs);
    fWall.push_back(f.wallMs);
  }
  return {
      Median(cpuRatios), Median(wallRatios), {Median(vCpu), Median(vWall)}, {Median(fCpu), Median(fWall)}};
}

bool Report(const std::string& name, const Paired& p, double goal) {
  std::printf(
      "%s: a cycle of two changes: voskel %.3f ms CPU, %.3f ms wall; floor %.3f ms CPU, %.3f ms wall\n",
      name.c_str(), p.voskel.cpuMs, p.voskel.wallMs, p.floor.cpuMs, p.floor.wallMs);
  bool met = voskel::bench::PrintMeasure(name, p.cpuRatio, kFloorName, goal);
  met = voskel::bench::PrintMeasure(name + "_wall", p.wallRatio, kFloorName, goal) && met;
  return met;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);  // each line as soon as it is known
  const std::string only = argc > 1 ? argv[1] : "";
  const auto wanted = [&](const std::string& name) { return name.find(only) != std::string::npos; };
  VoskelLists voskelLists;
  FloorLists floorLists(voskelLists);
  Lists& v = voskelLists;
  Lists& f = floorLists;
  bool met = true;

  // Add at 10 and at 32,000 rows: a link added at the end of both lists,
  // then deleted again.
  if (wanted("win32_add")) {
    const auto add = [](Lists& lists) {
      return [&lists] {
        lists.Add();
        lists.DeleteLast();
      };
    };
    v.Fill(10);
    f.Fill(10);
    const Paired at10 = RunPaired(add(v), add(f));
    v.Fill(32000);
    f.Fill(32000);
    const Paired at32000 = RunPaired(add(v), add(f));
    met = Report("win32_add_at_10", at10, 1.1) && met;
    met = Report("win32_add_at_32000", at32000, 1.1) && met;
    std::printf("win32_add_flat: the floor's own 32,000 against 10: %.3f CPU, %.3f wall\n",
                at32000.floor.cpuMs / at10.floor.cpuMs, at32000.floor.wallMs / at10.floor.wallMs);
    met = voskel::bench::PrintMeasure("win32_add_flat", at32000.voskel.cpuMs / at10.voskel.cpuMs,
                                      "voskel's own Add at 10 rows", 1.1) &&
          met;
    met = voskel::bench::PrintMeasure("win32_add_flat_wall", at32000.voskel.wallMs / at10.voskel.wallMs,
                                      "voskel's own Add at 10 rows", 1.1) &&
          met;
  }

  // A move at either end of 32,000 rows, the rows moved shown: the first
  // row down and back up; the last row up and back down.
  if (wanted("win32_move")) {
    v.Fill(32000);
    f.Fill(32000);
    const auto atTop = [](Lists& lists) {
      return [&lists] {
        lists.MoveDown(0);
        lists.MoveUp(1);
      };
    };
    met = Report("win32_move_at_the_top", RunPaired(atTop(v), atTop(f)), 1.1) && met;
    v.ShowEnd();
    f.ShowEnd();
    const auto atEnd = [](Lists& lists) {
      return [&lists] {
        lists.MoveUp(31999);
        lists.MoveDown(31998);
      };
    };
    met = Report("win32_move_at_the_end", RunPaired(atEnd(v), atEnd(f)), 1.1) && met;
  }
  return met ? 0 : 3;
}
