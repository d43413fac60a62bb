// The main of voskel's benchmarks: runs them as usual, then prints one line
// per measure (see MeasureLine.h) from the counters "ratio" and "goal" and
// the label (the floor's name) that every benchmark reports through
// PairedRatio.h. With repetitions, the median stands for the benchmark. A
// benchmark that ends in an error gets a line too, as a missed goal.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/MeasureLine.h"

namespace {

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  // In colour only on a terminal, so that the lines can be picked out of a file.
  RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      std::string name = run.run_name.function_name;
      if (name.rfind("BM_", 0) == 0) name.erase(0, 3);
      const auto ratio = run.counters.find("ratio");
      const auto goal = run.counters.find("goal");
      const bool measured = ratio != run.counters.end() && goal != run.counters.end();
      if (!measured && !run.error_occurred) continue;
      const bool known = results_.contains(name);
      Result& result = results_[name];
      if (!known) order_.push_back(name);
      if (result.fromMedian && !median) continue;
      // A measure whose check failed is reported as failed.
      result = {measured ? ratio->second.value : 0.0, measured ? goal->second.value : 0.0, run.report_label,
                median, run.error_occurred ? run.error_message : std::string()};
    }
  }

  // Returns false when a goal is missed.
  bool PrintMeasures() const {
    bool allMet = true;
    for (const std::string& name : order_) {
      const Result& r = results_.at(name);
      allMet = (r.failure.empty() ? voskel::bench::PrintMeasure(name, r.ratio, r.floor, r.goal)
                                  : voskel::bench::PrintFailedMeasure(name, r.failure)) &&
               allMet;
    }
    std::fflush(stdout);
    return allMet;
  }

 private:
  struct Result {
    double ratio = 0;
    double goal = 0;
    std::string floor;
    bool fromMedian = false;
    std::string failure;  // why the measure could not be taken, or empty
  };

  std::map<std::string, Result> results_;
  std::vector<std::string> order_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.PrintMeasures() ? 0 : 3;
}
