#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <string>
#include <vector>

namespace voskel::bench {

// CPU time of the calling thread in µs: what the work itself cost, whatever
// else the machine was doing meanwhile.
inline double ThreadCpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Wall-clock time in µs: for work that waits on the hardware (fsync), where
// the waiting is the cost.
inline double WallMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

template <typename Work>
double CpuMicrosecondsOf(Work& work, double (*clock)() = ThreadCpuMicroseconds) {
  const double start = clock();
  work();
  return clock() - start;
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Every measure reports the same way: the counters "ratio" (voskel against
// its floor), "goal" (the highest ratio that meets it) and the times of both,
// and the floor's name as the label. ratio_main prints one line from them.
inline void Report(benchmark::State& state, const std::string& floorName, double goal, double measuredUs,
                   double floorUs, double ratio) {
  state.counters["ratio"] = ratio;
  state.counters["goal"] = goal;
  state.counters["voskel_us"] = measuredUs;
  state.counters["floor_us"] = floorUs;
  state.SetLabel(floorName);
}

// Times voskel's code and the floor back to back in every iteration, taking
// turns at going first, in CPU time of this thread (or by the clock given),
// and reports the median of the per-iteration ratios.
template <typename Measured, typename Floor>
void RunPaired(benchmark::State& state, const std::string& floorName, double goal, Measured measured,
               Floor floor, double (*clock)() = ThreadCpuMicroseconds) {
  std::vector<double> measuredTimes;
  std::vector<double> floorTimes;
  std::vector<double> ratios;
  bool measuredFirst = true;
  for (auto _ : state) {
    double measuredTime = 0;
    double floorTime = 0;
    if (measuredFirst) {
      measuredTime = CpuMicrosecondsOf(measured, clock);
      floorTime = CpuMicrosecondsOf(floor, clock);
    } else {
      floorTime = CpuMicrosecondsOf(floor, clock);
      measuredTime = CpuMicrosecondsOf(measured, clock);
    }
    measuredFirst = !measuredFirst;
    measuredTimes.push_back(measuredTime);
    floorTimes.push_back(floorTime);
    ratios.push_back(measuredTime / std::max(floorTime, 1e-3));
  }
  Report(state, floorName, goal, Median(measuredTimes), Median(floorTimes), Median(ratios));
}

// A measure with a fixed budget instead of a floor: the ratio is the median
// CPU time against the budget.
template <typename Measured>
void RunAgainstBudget(benchmark::State& state, const std::string& budgetName, double budgetUs,
                      Measured measured) {
  std::vector<double> times;
  for (auto _ : state) times.push_back(CpuMicrosecondsOf(measured));
  const double median = Median(times);
  Report(state, budgetName, 1.0, median, budgetUs, median / budgetUs);
}

}  // namespace voskel::bench
