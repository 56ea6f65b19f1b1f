#pragma once
// Benchmark main support: runs the registered benchmarks and prints, for each pair given,
// the real time of ours divided by the real time of the standard tool measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ProudBench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const std::string name = run.benchmark_name();
      times[name.substr(0, name.find('/'))] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

// Times a shell command in the benchmark's loop; a failing command fails the benchmark.
inline void RunCommand(benchmark::State& state, const std::string& command) {
  if (std::system(command.c_str()) != 0) state.SkipWithError(("failed: " + command).c_str());
}

inline int RunAndCompare(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const auto& [ours, tool] : pairs) {
    if (reporter.times.count(ours) && reporter.times.count(tool) && reporter.times[tool] > 0) {
      std::printf("ratio %s / %s = %.3f (goal: at most 1.2)\n", ours.c_str(), tool.c_str(),
                  reporter.times[ours] / reporter.times[tool]);
    }
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace ProudBench
