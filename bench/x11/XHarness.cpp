// Measures voskel as a user meets it: the real program on a real X server
// (Xvfb, with openbox managing the windows), driven by XTest key presses and
// mouse clicks, timed from the input to the last repaint that XDamage
// reports, and costed in CPU time of every thread of the program and of the
// X server. Each measure pairs voskel with the floor program (FloorWindow.cpp:
// a separate bare Qt program with the same layout making the same visible
// change), the two taking turns, and reports the median of the ratios. The
// programs and the servers all run on one processor, the same for both.
//   bench_x11 [VOSKEL FLOOR_WINDOW [ONLY]]
//   bench_x11 --wine VOSKEL.EXE FLOOR_WINDOW.EXE [ONLY]
// runs the programs of its own build unless given others, and with ONLY the
// measures whose names hold it. The X server takes a free display, or VOSKEL_BENCH_DISPLAY when set.
// With --wine it measures the Windows build and its floor (bench/win32/FloorWindow.cpp)
// under Wine, in the environment of scripts/wine-env.sh: on the display
// there (DISPLAY, whose X server's process is VOSKEL_BENCH_X_SERVER), where
// the prefix was booted, with the CPU of the prefix's wineserver counted too.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/BookmarksFile.h"
#include "bench/MeasureLine.h"
#include "model/LinkList.h"
#include "page/WritePage.h"
#include "platform/MessageBox.h"
#include "platform/PageFile.h"

namespace {

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void SleepMs(double ms) {
  const timespec t{static_cast<time_t>(ms / 1000), static_cast<long>(std::fmod(ms, 1000.0) * 1e6)};
  nanosleep(&t, nullptr);
}

// The one processor every program of the measures runs on, with the X
// server (and the wineserver): the last the harness may use. A pair split
// between two processors compares the processors as much as the programs:
// on a machine of two, the same Add (in one process, without a display)
// cost 0.10 ms of CPU on one and 0.16 ms on the other, and which was which
// changed over minutes. On one processor the slowest of 48 Adds on Linux
// cost under 6 ms, where before some cost 13 to 26 ms. What is measured is
// CPU time, which sharing a processor does not lengthen.
cpu_set_t OneProcessor() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  sched_getaffinity(0, sizeof allowed, &allowed);
  int last = 0;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &allowed)) last = cpu;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(last, &one);
  return one;
}

// Calls each(folder, id) for every thread of a process, with the thread's
// folder under /proc.
void ForEachThread(pid_t pid, const std::function<void(const std::string&, pid_t)>& each) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  if (DIR* dir = opendir(tasks.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      if (entry->d_name[0] != '.') each(tasks + "/" + entry->d_name, std::atoi(entry->d_name));
    }
    closedir(dir);
  }
}

// Puts every thread of a running process on that processor. What the
// harness starts afterwards inherits it from the harness.
void KeepOnOneProcessor(pid_t pid) {
  static const cpu_set_t one = OneProcessor();
  ForEachThread(pid, [](const std::string&, pid_t thread) { sched_setaffinity(thread, sizeof one, &one); });
}

// CPU time of every thread of a process in ms, to the nanosecond
// (/proc/PID/task/*/schedstat; the ticks of .../stat are too coarse).
double ProcessCpuMs(pid_t pid) {
  double ns = 0;
  ForEachThread(pid, [&ns](const std::string& thread, pid_t) {
    std::ifstream in(thread + "/schedstat");
    double onCpu = 0;
    if (in >> onCpu) ns += onCpu;
  });
  return ns / 1e6;
}

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Whether the programs are Windows programs, run by Wine.
bool underWine = false;

// Everything the harness started, ended however it ends.
std::vector<pid_t> started;

void StopAllStarted() {
  for (const pid_t pid : started) kill(pid, SIGKILL);
  for (const pid_t pid : started) waitpid(pid, nullptr, 0);
  started.clear();
}

// Windows come and go under the harness's feet: their errors are expected.
int IgnoreXError(::Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, int keepFd = -1,
            const std::string& folder = "") {
  const pid_t pid = fork();
  if (pid == 0) {
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(127);
    if (keepFd < 0) {
      const int null = ::open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
    }
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  started.push_back(pid);
  return pid;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  std::erase(started, pid);
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    SleepMs(10);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// The X server and its window manager, for the harness's lifetime.
class XSession {
 public:
  XSession() {
    std::atexit(StopAllStarted);
    XSetErrorHandler(IgnoreXError);
    std::string number;
    if (underWine) {  // the display the prefix was booted on, with its window manager
      const char* display = std::getenv("DISPLAY");
      const char* server = std::getenv("VOSKEL_BENCH_X_SERVER");
      if (display == nullptr || server == nullptr || display[0] != ':')
        Fail("--wine needs DISPLAY and VOSKEL_BENCH_X_SERVER (scripts/run-windows-benchmarks.sh sets them)");
      number = display + 1;
      server_ = std::atoi(server);
      wineServer_ = WineServer();
      if (wineServer_ <= 0) Fail("no wineserver of this WINEPREFIX is running");
      // Started before the harness, so they do not inherit its processor.
      KeepOnOneProcessor(server_);
      KeepOnOneProcessor(wineServer_);
    } else if (const char* fixed = std::getenv("VOSKEL_BENCH_DISPLAY")) {
      number = fixed;
      server_ = Spawn({"/usr/bin/Xvfb", ":" + number, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {});
    } else {
      int fds[2];
      if (pipe(fds) != 0) std::exit(1);
      server_ = Spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                       "-nolisten", "tcp"},
                      {}, fds[1]);
      close(fds[1]);
      char buffer[16] = {};
      if (read(fds[0], buffer, sizeof buffer - 1) <= 0) Fail("the X server did not start");
      close(fds[0]);
      number = std::to_string(std::atoi(buffer));
    }
    name_ = ":" + number;
    for (int i = 0; i < 500 && display_ == nullptr; ++i) {
      display_ = XOpenDisplay(name_.c_str());
      if (display_ == nullptr) SleepMs(20);
    }
    if (display_ == nullptr) Fail("cannot open the X server " + name_);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) Fail("no XTest");
    if (!XDamageQueryExtension(display_, &damageEvent_, &error)) Fail("no XDamage");
    root_ = DefaultRootWindow(display_);
    XSelectInput(display_, root_, PropertyChangeMask | SubstructureNotifyMask);
    // Every change on the screen, in any window, as damage to the root.
    damage_ = XDamageCreate(display_, root_, trace_ ? XDamageReportRawRectangles : XDamageReportNonEmpty);
    if (!underWine) manager_ = Spawn({"/usr/bin/openbox"}, {"DISPLAY=" + name_});
    clientList_ = XInternAtom(display_, "_NET_CLIENT_LIST", False);
    wmPid_ = XInternAtom(display_, "_NET_WM_PID", False);
    activeWindow_ = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    const double until = NowMs() + 10000;
    while (!HasProperty(root_, XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False))) {
      if (NowMs() > until) Fail("the window manager did not start");
      SleepMs(20);
    }
    RestPointer();
  }

  ~XSession() {
    XCloseDisplay(display_);
    if (underWine) return;  // the display and its manager are the caller's
    Stop(manager_);
    Stop(server_);
  }

  const std::string& Name() const { return name_; }

  // The CPU time of the processes every program's input and output goes
  // through: the X server, and under Wine the wineserver.
  double SharedCpuMs() const { return ProcessCpuMs(server_) + (underWine ? ProcessCpuMs(wineServer_) : 0); }

  [[noreturn]] static void Fail(const std::string& why) {
    std::fprintf(stderr, "bench_x11: %s\n", why.c_str());
    std::exit(1);
  }

  // The top-level window of process pid, once the window manager has it.
  Window WindowOf(pid_t pid, double timeoutMs) {
    const double until = NowMs() + timeoutMs;
    while (NowMs() < until) {
      for (const Window w : ClientList()) {
        if (PidOf(w) == pid) return w;
      }
      Drain(2);
    }
    return None;
  }

  std::vector<Window> ClientList() {
    std::vector<Window> windows;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, root_, clientList_, 0, 4096, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
      const auto* ids = reinterpret_cast<const unsigned long*>(data);
      windows.assign(ids, ids + count);
      XFree(data);
    }
    return windows;
  }

  // Where a window's inside begins on the screen.
  std::pair<int, int> Origin(Window w) {
    int x = 0, y = 0;
    Window child = None;
    XTranslateCoordinates(display_, w, root_, 0, 0, &x, &y, &child);
    return {x, y};
  }

  // Reads events for up to ms, noting when the screen last changed.
  // Returns whether anything was damaged.
  bool Drain(double ms) {
    bool damaged = false;
    const double until = NowMs() + ms;
    for (;;) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == damageEvent_ + XDamageNotify) {
          if (trace_) {
            const auto& area = reinterpret_cast<const XDamageNotifyEvent&>(event).area;
            std::fprintf(stderr, "damage %d,%d %dx%d\n", area.x, area.y, area.width, area.height);
          }
          XDamageSubtract(display_, damage_, None, None);
          lastDamage_ = NowMs();
          damaged = true;
        }
      }
      const double left = until - NowMs();
      if (left <= 0) return damaged;
      pollfd fd{ConnectionNumber(display_), POLLIN, 0};
      poll(&fd, 1, static_cast<int>(std::max(1.0, left)));
    }
  }

  // Waits until the screen has not changed for quietMs and pid has used no
  // CPU meanwhile, for up to timeoutMs. Returns the time of the last change;
  // a wait that runs to its limit is counted (Unsettled).
  double WaitQuiet(pid_t pid, double quietMs, double timeoutMs) {
    const double until = NowMs() + timeoutMs;
    double cpu = ProcessCpuMs(pid);
    for (;;) {
      if (NowMs() >= until) {
        ++unsettled_;
        break;
      }
      const bool damaged = Drain(quietMs);
      const double now = ProcessCpuMs(pid);
      if (!damaged && now - cpu < 0.05) break;
      cpu = now;
    }
    return lastDamage_;
  }

  // How many waits have run to their limit: the program kept using CPU or
  // changing the screen, and what was measured meanwhile is not the input's.
  int Unsettled() const { return unsettled_; }

  double LastDamage() const { return lastDamage_; }

  // Whether VOSKEL_BENCH_TRACE asks for each repaint and input on stderr.
  bool Tracing() const { return trace_; }

  // Makes w the active window unless it is already, and waits for the
  // repaints that brings.
  void MakeActive(Window w, pid_t pid) {
    if (active_ == w) return;
    Activate(w);
    active_ = w;
    // The window manager acts in its own time: the focus first, then the
    // repaints of both windows.
    const double until = NowMs() + 5000;
    for (;;) {
      Window focus = None;
      int revert = 0;
      XGetInputFocus(display_, &focus, &revert);
      if (focus == w || NowMs() > until) break;
      Drain(5);
    }
    WaitQuiet(pid, 200, 5000);
  }

  void Key(KeySym sym) {
    const KeyCode code = XKeysymToKeycode(display_, sym);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XFlush(display_);
  }

  // Raises w and gives it the keyboard, as a click on its title bar would.
  void Activate(Window w) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = activeWindow_;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // from a pager: always obeyed
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display_);
  }

  // The pointer comes from where it rests and goes back there, as a user's
  // hand leaves the button it clicked: a pointer resting on a button keeps
  // Wine polling its place (Windows' hover tracking) for as long as it stays.
  void Click(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XTestFakeMotionEvent(display_, -1, restX_, restY_, CurrentTime);
    XFlush(display_);
  }

  // Rests the pointer in a corner of the screen no window covers.
  void RestPointer() {
    const int width = DisplayWidth(display_, DefaultScreen(display_));
    const int height = DisplayHeight(display_, DefaultScreen(display_));
    for (const auto& [x, y] : {std::pair{0, height - 1}, {width - 1, height - 1}, {0, 0}, {width - 1, 0}}) {
      XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
      XSync(display_, False);
      Window root = None, child = None;
      int rootX = 0, rootY = 0, winX = 0, winY = 0;
      unsigned int mask = 0;
      XQueryPointer(display_, root_, &root, &child, &rootX, &rootY, &winX, &winY, &mask);
      if (child == None) {
        restX_ = x;
        restY_ = y;
        return;
      }
    }
    Fail("every corner of the screen is under a window: the pointer has nowhere to rest");
  }

 private:
  bool HasProperty(Window w, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool has = XGetWindowProperty(display_, w, property, 0, 1, False, AnyPropertyType, &type, &format,
                                        &count, &after, &data) == Success &&
                     type != None;
    if (data != nullptr) XFree(data);
    return has;
  }

  // The wineserver of the prefix in WINEPREFIX.
  static pid_t WineServer() {
    const char* prefix = std::getenv("WINEPREFIX");
    if (prefix == nullptr) return -1;
    const std::string wanted = std::string("WINEPREFIX=") + prefix;
    pid_t found = -1;
    if (DIR* proc = opendir("/proc")) {
      while (const dirent* entry = readdir(proc)) {
        const std::string base = std::string("/proc/") + entry->d_name;
        std::string name;
        std::getline(std::ifstream(base + "/comm"), name);
        if (name.rfind("wineserver", 0) != 0) continue;
        std::ifstream environ(base + "/environ", std::ios::binary);
        for (std::string variable; std::getline(environ, variable, '\0');) {
          if (variable == wanted) found = std::atoi(entry->d_name);
        }
      }
      closedir(proc);
    }
    return found;
  }

  pid_t PidOf(Window w) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display_, w, wmPid_, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr) {
      if (count == 1) pid = static_cast<pid_t>(*reinterpret_cast<const unsigned long*>(data));
      XFree(data);
    }
    return pid;
  }

  const bool trace_ = std::getenv("VOSKEL_BENCH_TRACE") != nullptr;  // each repaint's area on stderr
  ::Display* display_ = nullptr;
  std::string name_;
  pid_t server_ = -1;
  pid_t manager_ = -1;
  pid_t wineServer_ = -1;
  Window root_ = None;
  Damage damage_ = None;
  int damageEvent_ = 0;
  Atom clientList_ = None;
  Atom wmPid_ = None;
  Atom activeWindow_ = None;
  Window active_ = None;
  double lastDamage_ = 0;
  int unsettled_ = 0;
  int restX_ = 0, restY_ = 0;  // where the pointer rests between clicks
};

constexpr double kQuietMs = 120;

// One run of voskel or of the floor, shown and settled.
struct Running {
  pid_t pid = -1;
  Window window = None;
  int x = 0, y = 0;             // the window's inside on the screen
  double startCpuMs = 0;        // program and X server, exec to mapped
  double startServerCpuMs = 0;  // the X server's share of it
  double startLatencyMs = 0;    // exec to mapped
  double paintedMs = 0;         // exec to the last paint of the start
  long residentKiB = 0;
};

// Starts a program (under Wine, the Windows program through wine), in
// folder when one is given.
Running Start(XSession& x, std::vector<std::string> args, const std::vector<std::string>& env,
              const std::string& folder = "") {
  std::vector<std::string> all = env;
  all.push_back("DISPLAY=" + x.Name());
  if (underWine) {
    args.insert(args.begin(), "wine");
  } else {
    all.push_back("QT_QPA_PLATFORM=xcb");
  }
  Running r;
  const double serverBefore = x.SharedCpuMs();
  const double started = NowMs();
  r.pid = Spawn(args, all, -1, folder);
  r.window = x.WindowOf(r.pid, 20000);
  if (r.window == None) XSession::Fail("no window from " + args[0]);
  r.startServerCpuMs = x.SharedCpuMs() - serverBefore;
  r.startCpuMs = ProcessCpuMs(r.pid) + r.startServerCpuMs;
  r.startLatencyMs = NowMs() - started;
  // (Under Wine the Windows build brings in 32,000 links from pages of 35
  // each, which takes minutes.)
  r.paintedMs = x.WaitQuiet(r.pid, kQuietMs, underWine ? 900000 : 20000) - started;
  r.residentKiB = ResidentKiB(r.pid);
  x.MakeActive(r.window, r.pid);
  std::tie(r.x, r.y) = x.Origin(r.window);
  return r;
}

// An input: keys by their keysyms, or a click at a point of the window.
struct Input {
  std::vector<KeySym> keys;
  int clickX = -1, clickY = -1;  // in pixels of the window's inside
};

Input Keys(std::vector<KeySym> keys) { return {std::move(keys)}; }
Input Typed(const std::string& text) {
  Input in;
  for (const char c : text) in.keys.push_back(static_cast<KeySym>(c));
  return in;
}
Input ClickAt(int twipsX, int twipsY) { return {{}, twipsX / 15, twipsY / 15}; }

struct Cost {
  double cpuMs;      // the program's threads and the X server (and the wineserver)
  double latencyMs;  // input to the last repaint
};

Cost Send(XSession& x, const Running& r, const Input& in) {
  x.MakeActive(r.window, r.pid);
  const bool trace = x.Tracing();
  if (trace) std::fprintf(stderr, "input to %d at %.3f\n", r.pid, NowMs());
  const double sharedBefore = x.SharedCpuMs();
  const double cpuBefore = ProcessCpuMs(r.pid) + sharedBefore;
  const double damageBefore = x.LastDamage();
  const double sent = NowMs();
  if (in.clickX >= 0) {
    x.Click(r.x + in.clickX, r.y + in.clickY);
  } else {
    for (const KeySym k : in.keys) x.Key(k);
  }
  const double last = x.WaitQuiet(r.pid, kQuietMs, 10000);
  const double shared = x.SharedCpuMs();
  const double cpu = ProcessCpuMs(r.pid) + shared - cpuBefore;
  if (trace)
    std::fprintf(stderr, "cost %.3f ms CPU (%.3f ms of it the servers'), %.1f ms until quiet\n", cpu,
                 shared - sharedBefore, NowMs() - sent);
  return {cpu, last > damageBefore ? last - sent : 0};
}

// A measure on the screen: both programs are started and brought to the
// same state by setup, then each step of the cycle is sent to one and the
// other in turn, again and again; the measured steps give the ratios.
struct Step {
  Input input;
  bool measured;
};

struct Scenario {
  std::vector<std::string> voskelArgs, floorArgs, env;
  std::string voskelFolder;  // voskel's working folder, when it needs one
  std::vector<Input> voskelSetup, floorSetup;
  std::vector<Step> cycle;
  int rounds;
};

struct Paired {
  double ratio;  // median of the pairs' CPU ratios
  double voskelCpuMs, floorCpuMs, voskelLatencyMs, floorLatencyMs;
  int unsettled = 0;  // waits that ran to their limit
};

// The measured steps' costs of each program of a run, in the order sent.
using Costs = std::vector<std::vector<Cost>>;

// Runs several scenarios with the same cycle in the same rounds: the
// programs of all of them (each scenario's voskel, then its floor) take
// turns at each step, the first to go moving on by one at each measured
// step. So any two of them are paired, a scenario's voskel with its floor
// as much as the voskel of one with the voskel of another.
Costs RunTogether(XSession& x, const std::vector<Scenario>& scenarios, const std::string& voskel,
                  const std::string& floor) {
  struct Program {
    Running running;
    const std::vector<Input>* setup;
  };
  std::vector<Program> programs;
  for (const Scenario& s : scenarios) {
    std::vector<std::string> vArgs{voskel}, fArgs{floor};
    vArgs.insert(vArgs.end(), s.voskelArgs.begin(), s.voskelArgs.end());
    fArgs.insert(fArgs.end(), s.floorArgs.begin(), s.floorArgs.end());
    programs.push_back({Start(x, vArgs, s.env, s.voskelFolder), &s.voskelSetup});
    programs.push_back({Start(x, fArgs, s.env), &s.floorSetup});
  }
  x.RestPointer();
  for (const Program& p : programs) {
    for (const Input& in : *p.setup) Send(x, p.running, in);
  }
  const std::size_t n = programs.size();
  Costs costs(n);
  std::size_t first = 0;
  const Scenario& shared = scenarios.front();
  for (int round = 0; round < shared.rounds; ++round) {
    for (const Step& step : shared.cycle) {
      std::vector<Cost> these(n);
      for (std::size_t i = 0; i < n; ++i) {
        const std::size_t p = (first + i) % n;
        these[p] = Send(x, programs[p].running, step.input);
      }
      if (!step.measured) continue;
      first = (first + 1) % n;
      for (std::size_t p = 0; p < n; ++p) costs[p].push_back(these[p]);
    }
  }
  for (const Program& p : programs) Stop(p.running.pid);
  return costs;
}

// The median of the paired CPU ratios of program a to program b.
double PairedRatio(const Costs& costs, std::size_t a, std::size_t b) {
  std::vector<double> ratios;
  for (std::size_t k = 0; k < costs[a].size(); ++k)
    ratios.push_back(costs[a][k].cpuMs / std::max(costs[b][k].cpuMs, 1e-3));
  return Median(ratios);
}

// Scenario i's voskel against its floor.
Paired PairOf(const Costs& costs, std::size_t i, int unsettled) {
  const auto median = [&](std::size_t p, double Cost::*field) {
    std::vector<double> values;
    for (const Cost& c : costs[p]) values.push_back(c.*field);
    return Median(values);
  };
  const std::size_t v = 2 * i, f = 2 * i + 1;
  return {PairedRatio(costs, v, f),    median(v, &Cost::cpuMs),     median(f, &Cost::cpuMs),
          median(v, &Cost::latencyMs), median(f, &Cost::latencyMs), unsettled};
}

Paired RunScenario(XSession& x, const Scenario& s, const std::string& voskel, const std::string& floor) {
  const int unsettledBefore = x.Unsettled();
  const Costs costs = RunTogether(x, {s}, voskel, floor);
  return PairOf(costs, 0, x.Unsettled() - unsettledBefore);
}

// The harness's temporary folder, removed however the harness ends (a
// failure ends it with std::exit): a folder measure that failed would leave
// 100,000 folders in memory otherwise.
std::string madeTemp;

void RemoveTempFolder() {
  if (madeTemp.empty()) return;
  const std::string command = "rm -rf '" + madeTemp + "'";
  if (std::system(command.c_str()) != 0)
    std::fprintf(stderr, "bench_x11: %s left behind\n", madeTemp.c_str());
  madeTemp.clear();
}

std::string TempFolder() {
  std::string pattern =
      (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + std::string("/voskel-x11-XXXXXX");
  if (mkdtemp(pattern.data()) == nullptr) XSession::Fail("cannot make a temporary folder");
  madeTemp = pattern;
  std::atexit(RemoveTempFolder);
  return pattern;
}

class SilentMessageBox final : public voskel::MessageBox {
 public:
  void Show(const std::string&, voskel::MessageStyle, const std::optional<std::string>&) override {}
};

// The files that bring in the given number of links, and the folder voskel
// is to start in: a browser's bookmarks file for the Qt build; under Wine,
// voskel's own pages of up to 35 links (all the Windows build reads), by
// its page writer, named from their folder to keep the command line short.
struct LinksFiles {
  std::vector<std::string> names;
  std::string folder;
};

LinksFiles WriteLinksFiles(const std::string& temp, int links) {
  if (!underWine) {
    const std::string file = temp + "/links-" + std::to_string(links) + ".html";
    std::ofstream(file, std::ios::binary) << voskel::bench::Bookmarks(links);
    return {{file}, ""};
  }
  LinksFiles files{{}, temp + "/pages-" + std::to_string(links)};
  mkdir(files.folder.c_str(), 0755);
  SilentMessageBox box;
  for (int first = 0; first < links; first += 35) {
    voskel::LinkList list;
    for (int i = first; i < std::min(links, first + 35); ++i) {
      const auto [text, path] = voskel::bench::BookmarkTexts(i);
      list.Append(text, path);
    }
    const std::string name = "p" + std::to_string(first / 35);
    voskel::PageFile page;
    voskel::WritePage(list, files.folder, name, box, page);
    files.names.push_back(name + ".html");
  }
  return files;
}

// The prefix's wallpaper folder, while the large folder stands in for it
// (put back however the harness ends, and by the next run after a kill).
std::string lentWallpaper;

std::string WallpaperFolder() {
  return std::string(std::getenv("WINEPREFIX")) + "/drive_c/windows/web/wallpaper";
}
std::string SetAside(const std::string& wallpaper) { return wallpaper + ".voskel-bench"; }

void ReturnWallpaperFolder() {
  if (lentWallpaper.empty()) return;
  const std::string aside = SetAside(lentWallpaper);
  struct stat status {};
  if (access(aside.c_str(), F_OK) == 0) {
    if (lstat(lentWallpaper.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) unlink(lentWallpaper.c_str());
    if (rename(aside.c_str(), lentWallpaper.c_str()) != 0)
      std::fprintf(stderr, "bench_x11: cannot put %s back from %s\n", lentWallpaper.c_str(), aside.c_str());
  }
  lentWallpaper.clear();
}

void LendWallpaperFolder(const std::string& big) {
  const std::string wallpaper = WallpaperFolder();
  lentWallpaper = wallpaper;
  std::atexit(ReturnWallpaperFolder);
  std::error_code error;
  std::filesystem::create_directories(wallpaper, error);
  std::filesystem::rename(wallpaper, SetAside(wallpaper), error);
  if (error || symlink(big.c_str(), wallpaper.c_str()) != 0)
    XSession::Fail("cannot make " + wallpaper + " the large folder");
}

// A Linux path as the Windows programs under Wine name it.
std::string WindowsPath(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return "Z:" + path;
}

bool Report(const std::string& name, const Paired& p, const std::string& floorName, double goal,
            const char* until = "the last repaint") {
  std::printf("%s: voskel %.2f ms CPU, %.1f ms to %s; floor %.2f ms CPU, %.1f ms\n", name.c_str(),
              p.voskelCpuMs, p.voskelLatencyMs, until, p.floorCpuMs, p.floorLatencyMs);
  const bool met = voskel::bench::PrintMeasure(name, p.ratio, floorName, goal);
  if (p.unsettled == 0) return met;
  std::printf("%s: %d waits ran to their limit (a program kept using CPU or painting): not met\n",
              name.c_str(), p.unsettled);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  underWine = argc > 1 && std::strcmp(argv[1], "--wine") == 0;
  if (underWine) {
    --argc;
    ++argv;
  }
  if (argc == 2 || (underWine && argc < 3)) {
    std::fprintf(stderr,
                 "usage: bench_x11 [VOSKEL FLOOR_WINDOW [ONLY]]\n       bench_x11 --wine VOSKEL.EXE "
                 "FLOOR_WINDOW.EXE [ONLY]\n");
    return 2;
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as soon as it is known
  const std::string voskel = argc > 2 ? argv[1] : VOSKEL_PROGRAM;
  const std::string floor = argc > 2 ? argv[2] : VOSKEL_FLOOR_PROGRAM;
  const std::string only = argc > 3 ? argv[3] : "";
  const std::string prefix = underWine ? "wine_" : "x11_";
  const auto wanted = [&](const std::string& name) {
    return (prefix + name).find(only) != std::string::npos;
  };
  KeepOnOneProcessor(getpid());  // and with it all it starts
  XSession x;
  if (underWine) {  // what a killed run left lent
    lentWallpaper = WallpaperFolder();
    ReturnWallpaperFolder();
  }
  const std::string temp = TempFolder();
  const std::string home = temp + "/home";
  mkdir(home.c_str(), 0755);
  const std::string runtime = temp + "/runtime";  // Qt asks for one, and warns without it
  mkdir(runtime.c_str(), 0700);
  // (Wine keeps the environment of scripts/wine-env.sh: its prefix and locale.)
  const std::vector<std::string> env =
      underWine ? std::vector<std::string>{}
                : std::vector<std::string>{"HOME=" + home, "LANG=C.UTF-8", "XDG_RUNTIME_DIR=" + runtime};
  const std::string floorName = underWine ? "a bare Win32 program with the same layout making the same change"
                                          : "a bare Qt program with the same layout making the same change";
  bool met = true;

  // Start-up: exec to the window shown and painted, in turns.
  if (wanted("start_up")) {
    std::vector<double> cpuRatios, memoryRatios, vCpu, fCpu, vLat, fLat, vPainted, fPainted, vServer, fServer;
    const int unsettledBefore = x.Unsettled();
    // 40 pairs: one start varies by several per cent (under Wine by a
    // tenth), and there the median of 20 moved by 0.04 from run to run.
    for (int i = 0; i < 41; ++i) {
      const bool voskelFirst = i % 2 == 0;
      Running v, f;
      if (voskelFirst) {
        v = Start(x, {voskel}, env);
        Stop(v.pid);
        f = Start(x, {floor}, env);
        Stop(f.pid);
      } else {
        f = Start(x, {floor}, env);
        Stop(f.pid);
        v = Start(x, {voskel}, env);
        Stop(v.pid);
      }
      if (i == 0) continue;  // the file cache warmed for both
      cpuRatios.push_back(v.startCpuMs / f.startCpuMs);
      memoryRatios.push_back(static_cast<double>(v.residentKiB) / static_cast<double>(f.residentKiB));
      vCpu.push_back(v.startCpuMs);
      fCpu.push_back(f.startCpuMs);
      vServer.push_back(v.startServerCpuMs);
      fServer.push_back(f.startServerCpuMs);
      vLat.push_back(v.startLatencyMs);
      fLat.push_back(f.startLatencyMs);
      vPainted.push_back(v.paintedMs);
      fPainted.push_back(f.paintedMs);
    }
    std::printf(
        "%sstart_up: exec to the last paint: voskel %.1f ms, floor %.1f ms; the %s's CPU to "
        "mapped: voskel %.2f ms, floor %.2f ms\n",
        prefix.c_str(), Median(vPainted), Median(fPainted),
        underWine ? "X server and wineserver" : "X server", Median(vServer), Median(fServer));
    met = Report(prefix + "start_up",
                 {Median(cpuRatios), Median(vCpu), Median(fCpu), Median(vLat), Median(fLat),
                  x.Unsettled() - unsettledBefore},
                 floorName, 1.05, "mapped") &&
          met;
    met = voskel::bench::PrintMeasure(prefix + "resident_memory_when_shown", Median(memoryRatios), floorName,
                                      1.15) &&
          met;
  }

  // Add at 10 and at 32,000 links: Enter on the Add button, after the two
  // boxes were filled and Enter took the focus there. The four programs
  // take turns in the same rounds, so that voskel's Add at 32,000 links is
  // paired with its Add at 10 as well as with the floor's.
  if (wanted("add")) {
    std::vector<Scenario> both;
    for (const int links : {10, 32000}) {
      const LinksFiles files = WriteLinksFiles(temp, links);
      Scenario s;
      s.voskelArgs = files.names;
      s.voskelFolder = files.folder;
      s.floorArgs = {"--links", std::to_string(links)};
      s.env = env;
      s.cycle = {{Typed("abc"), false},
                 {Keys({XK_Return}), false},
                 {Typed("http://x/"), false},
                 {Keys({XK_Return}), false},
                 {Keys({XK_Return}), true}};
      // On Linux an Add is a 2 ms step, and with 25 rounds the median at
      // 32,000 links moved between 1.00 and 1.11 from one run to the next.
      // 48 rounds: each of the four programs goes first in 12 of them.
      s.rounds = 48;
      both.push_back(std::move(s));
    }
    // Programs 0 and 1 are voskel and its floor at 10 links, 2 and 3 at
    // 32,000. A wait that ran to its limit spoils the rounds of all four.
    const int unsettledBefore = x.Unsettled();
    const Costs costs = RunTogether(x, both, voskel, floor);
    const int unsettled = x.Unsettled() - unsettledBefore;
    met = Report(prefix + "add_at_10", PairOf(costs, 0, unsettled), floorName, 1.1) && met;
    met = Report(prefix + "add_at_32000", PairOf(costs, 1, unsettled), floorName, 1.1) && met;
    std::printf("%sadd_flat: the floor's own Add at 32,000 links against 10: %.3f\n", prefix.c_str(),
                PairedRatio(costs, 3, 1));
    met = voskel::bench::PrintMeasure(prefix + "add_flat", PairedRatio(costs, 2, 0),
                                      "voskel's own Add at 10 links", 1.1) &&
          met;
  }

  // A move at the end of 32,000 links: the last link selected, then ↑ and
  // ↓ in turn; then ↓ alone.
  if (wanted("move")) {
    const LinksFiles files = WriteLinksFiles(temp, 32000);
    Scenario s;
    s.voskelArgs = files.names;
    s.voskelFolder = files.folder;
    s.floorArgs = {"--links", "32000"};
    s.env = env;
    const Input firstRow = ClickAt(240 + 400, 220 + 100);
    s.voskelSetup = {firstRow, Keys({XK_End})};
    s.floorSetup = {firstRow, Keys({XK_End})};
    const Input up = ClickAt(240 + 3000 + 500, 120 + 1680 + 180);
    const Input down = ClickAt(240 + 3000 + 500, 120 + 2040 + 180);
    s.cycle = {{up, true}, {down, true}};
    // (With 25 rounds the medians of these short steps moved by up to 0.07
    // from one run to the next under Wine.)
    s.rounds = 50;
    met = Report(prefix + "move_at_the_end", RunScenario(x, s, voskel, floor), floorName, 1.1) && met;
    // The pull-back: ↓ on the last link, which stays where it is.
    s.cycle = {{down, true}};
    s.rounds = 60;
    met = Report(prefix + "pull_back_at_the_end", RunScenario(x, s, voskel, floor), floorName, 1.1) && met;
  }

  // The folder list in a folder of 100,000 subfolders: going back into it
  // (Down from one of its subfolders) and a letter there.
  if (wanted("folder")) {
    const std::string big = temp + "/big";
    mkdir(big.c_str(), 0755);
    for (int i = 0; i < 100000; ++i) {
      const int n = (i * 7919) % 100000;
      const std::string name = std::string(1, static_cast<char>('a' + n % 26)) + std::to_string(n);
      mkdir((big + "/" + name).c_str(), 0755);
    }
    Scenario s;
    s.env = {"HOME=" + big, "LANG=C.UTF-8", "XDG_RUNTIME_DIR=" + runtime};
    // The Windows build starts in the wallpapers' folder: for these
    // measures, the large folder is that folder.
    if (underWine) {
      s.env = env;
      LendWallpaperFolder(big);
    }
    s.floorArgs = {"--folders"};
    s.voskelSetup = {Keys({XK_Tab, XK_Tab, XK_Tab}), Keys({XK_Down}), Keys({XK_Up})};
    s.cycle = {{Keys({XK_Down}), true}, {Keys({XK_Up}), false}};
    s.rounds = 50;  // a short step under Wine too, as the move's
    const Paired down = RunScenario(x, s, voskel, floor);
    met = Report(prefix + "folder_down_100000", down, floorName, 1.1) && met;
    // The budgets are the Linux build's; under Wine, whose floor alone
    // takes several times them, the Windows build is judged by its ratios.
    const auto budget = [&](const std::string& name, double ms, double budgetMs, const char* what) {
      if (underWine) {
        std::printf("%s%s: %.2f ms (not judged under Wine)\n", prefix.c_str(), name.c_str(), ms);
        return true;
      }
      return voskel::bench::PrintMeasure(prefix + name, ms / budgetMs, what, 1.0);
    };
    met = budget("folder_return_100000", down.voskelCpuMs, 5.0,
                 "a budget of 5 ms for the key that goes back in") &&
          met;
    // A letter there goes back in as well (every key opens the highlighted
    // folder first): its own cost is what it takes beyond Down.
    s.cycle = {{Keys({XK_m}), true}, {Keys({XK_Up}), false}};
    const Paired letter = RunScenario(x, s, voskel, floor);
    met = Report(prefix + "folder_letter_100000", letter, floorName, 1.1) && met;
    met = budget("folder_letter_beyond_down_100000", std::max(0.0, letter.voskelCpuMs - down.voskelCpuMs),
                 1.0, "a budget of 1 ms for the letter's own search and scroll") &&
          met;
    if (underWine) ReturnWallpaperFolder();
  }

  // Generate: Enter on the Generate button to the message painted, then
  // Enter to close it.
  if (wanted("generate")) {
    Scenario s;
    const LinksFiles files = WriteLinksFiles(temp, 10);
    s.voskelArgs = files.names;
    s.voskelFolder = files.folder;
    // the same ten rows shown behind the message
    s.floorArgs = {"--links", "10", "--write", underWine ? WindowsPath(home) : home};
    s.env = env;
    s.voskelSetup = {Keys({XK_Tab, XK_Tab, XK_Tab, XK_Tab}), Typed("page"), Keys({XK_Return})};
    s.floorSetup = {ClickAt(960 + 300, 5550 + 150), Typed("page"), Keys({XK_Return})};
    s.cycle = {{Keys({XK_Return}), true}, {Keys({XK_Return}), false}};
    s.rounds = 15;
    met = Report(prefix + "generate_to_message", RunScenario(x, s, voskel, floor), floorName, 1.2) && met;
  }

  // Resident memory after importing 32,767 links, beyond voskel's own when
  // started empty, against a vector of string pairs holding the same texts.
  if (wanted("memory")) {
    LinksFiles files = WriteLinksFiles(temp, 32767);
    files.names.insert(files.names.begin(), voskel);
    std::vector<double> ratios;
    for (int i = 0; i < 3; ++i) {
      const Running empty = Start(x, {voskel}, env);
      Stop(empty.pid);
      const Running full = Start(x, files.names, env, files.folder);
      SleepMs(500);
      const long fullKiB = ResidentKiB(full.pid);
      Stop(full.pid);
      const double pairsKiB = static_cast<double>(voskel::bench::ResidentKiBOfPairs(32767));
      ratios.push_back(static_cast<double>(fullKiB - empty.residentKiB) / pairsKiB);
      std::printf("%smemory_after_import: voskel +%ld KiB, pairs %.0f KiB\n", prefix.c_str(),
                  fullKiB - empty.residentKiB, pairsKiB);
    }
    met = voskel::bench::PrintMeasure(prefix + "memory_after_import", Median(ratios),
                                      "a std::vector of string pairs with the same texts", 2.0) &&
          met;
  }
  RemoveTempFolder();
  return met ? 0 : 3;
}
