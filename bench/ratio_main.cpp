// The main of voskel's benchmarks: runs them as usual, then prints one line
// per ratio of voskel's code against the floor of the same work, saying
// whether its goal (a counter "goal" of voskel's benchmark) is met. A ratio
// comes either from a pair of benchmarks "X" and "X_Floor" (their real
// times) or from a benchmark that times both itself and reports a counter
// "ratio". With repetitions, the median stands for the benchmark.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  // In colour only on a terminal, so that the lines can be picked out of a file.
  RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      Result& result = results_[run.run_name.str()];
      if (result.fromMedian && !median) continue;
      result.fromMedian = median;
      result.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      result.ratio = CounterOr(run, "ratio", 0);
      result.goal = CounterOr(run, "goal", 0);
    }
  }

  void PrintRatios() const {
    for (const auto& [name, result] : results_) {
      double ratio = result.ratio;
      const auto floor = results_.find(name + "_Floor");
      if (floor != results_.end() && floor->second.seconds > 0) {
        ratio = result.seconds / floor->second.seconds;
      }
      if (ratio <= 0) continue;
      if (result.goal > 0) {
        std::printf("ratio %s: %.3f (goal <= %.2f) %s\n", name.c_str(), ratio, result.goal,
                    ratio <= result.goal ? "met" : "MISSED");
      } else {
        std::printf("ratio %s: %.3f\n", name.c_str(), ratio);
      }
    }
    std::fflush(stdout);
  }

 private:
  struct Result {
    double seconds = 0;
    double ratio = 0;
    double goal = 0;
    bool fromMedian = false;
  };

  static double CounterOr(const Run& run, const char* name, double otherwise) {
    const auto counter = run.counters.find(name);
    return counter == run.counters.end() ? otherwise : counter->second.value;
  }

  std::map<std::string, Result> results_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  reporter.PrintRatios();
  return 0;
}
