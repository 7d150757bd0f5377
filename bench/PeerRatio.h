#pragma once

// A benchmark main that prints, after the usual table, how our code compares
// with a peer doing the same work in the same run. Benchmarks are named
// "<group>/<variant>"; the first variant registered in a group is ours, and
// every other variant of the group is reported as the ratio ours / peer
// (below 1: we are faster). A benchmark with repetitions counts by their
// median.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace feniko::bench {

class PeerRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || !Counts(run)) continue;
      const std::string name = run.run_name.str();
      const auto slash = name.find('/');
      if (slash == std::string::npos) continue;
      const double time = run.GetAdjustedRealTime();
      groups_[name.substr(0, slash)].push_back(
          {{run.family_index, run.per_family_instance_index},
           name.substr(slash + 1),
           time,
           benchmark::GetTimeUnitString(run.time_unit),
           time / benchmark::GetTimeUnitMultiplier(run.time_unit)});
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    // Benchmarks may run in any order (interleaved, to share the machine's
    // moods fairly); ours is the first registered.
    std::vector<std::pair<std::string, std::vector<Variant>>> groups(groups_.begin(),
                                                                     groups_.end());
    for (auto& [group, variants] : groups) std::sort(variants.begin(), variants.end());
    std::sort(groups.begin(), groups.end(),
              [](const auto& a, const auto& b) { return a.second.front() < b.second.front(); });
    std::printf("\nRatios (ours / peer, same run):\n");
    for (const auto& [group, variants] : groups) {
      const Variant& ours = variants.front();
      for (std::size_t i = 1; i < variants.size(); ++i) {
        const Variant& peer = variants[i];
        std::printf("  %-28s %s %.1f %s vs %s %.1f %s: %.2f\n", group.c_str(), ours.name.c_str(),
                    ours.time, ours.unit, peer.name.c_str(), peer.time, peer.unit,
                    ours.seconds / peer.seconds);
      }
    }
    std::fflush(stdout);
  }

 private:
  // A benchmark counts by its one run, or by the median of its repetitions.
  static bool Counts(const Run& run) {
    if (run.repetitions > 1)
      return run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    return run.run_type == Run::RT_Iteration;
  }

  struct Variant {
    std::pair<std::int64_t, std::int64_t> registered;  // family, then instance
    std::string name;
    double time;  // in `unit`, as the benchmark reports it
    const char* unit;
    double seconds;  // the same time, for ratios across units

    bool operator<(const Variant& other) const { return registered < other.registered; }
  };
  std::map<std::string, std::vector<Variant>> groups_;
};

inline int RunWithPeerRatios(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  PeerRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace feniko::bench

#define FENIKO_BENCHMARK_MAIN()                          \
  int main(int argc, char** argv) {                      \
    return feniko::bench::RunWithPeerRatios(argc, argv); \
  }
