#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace voskel::bench {

// Times voskel's code and the floor (the same work done directly) back to
// back in every iteration, taking turns at going first, so both see the same
// load on the machine. Reports the median of the per-iteration ratios as the
// counter "ratio", beside the goal and the median times of both in µs.
template <typename Measured, typename Floor>
void RunPaired(benchmark::State& state, double goal, Measured measured, Floor floor) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> measuredTimes;
  std::vector<double> floorTimes;
  std::vector<double> ratios;
  bool measuredFirst = true;
  for (auto _ : state) {
    const auto timeOf = [](auto& work) {
      const auto start = Clock::now();
      work();
      return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    };
    double measuredTime = 0;
    double floorTime = 0;
    if (measuredFirst) {
      measuredTime = timeOf(measured);
      floorTime = timeOf(floor);
    } else {
      floorTime = timeOf(floor);
      measuredTime = timeOf(measured);
    }
    measuredFirst = !measuredFirst;
    measuredTimes.push_back(measuredTime);
    floorTimes.push_back(floorTime);
    ratios.push_back(measuredTime / floorTime);
  }
  const auto median = [](std::vector<double>& values) {
    if (values.empty()) return 0.0;
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
  };
  state.counters["ratio"] = median(ratios);
  state.counters["goal"] = goal;
  state.counters["voskel_us"] = median(measuredTimes);
  state.counters["floor_us"] = median(floorTimes);
}

}  // namespace voskel::bench
