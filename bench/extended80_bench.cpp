// Every Extended80 operation on the software type beside the x87 type, in
// one run; the ratios printed at the end read software / x87. The same
// operation code is instantiated for each type (extended80_bench_ops.cpp).

#include <string>
#include <vector>

#include "Extended80BenchOps.h"
#include "PeerRatio.h"
#include "numtext/Extended80Native.h"
#include "numtext/Extended80Soft.h"

int main(int argc, char** argv) {
  using extended80_bench::OperationBenchmarks;
  const auto soft = OperationBenchmarks<feniko::soft::Extended80>();
  const auto native = OperationBenchmarks<feniko::x87::Extended80>();
  // The first variant of each group is the one the ratios are of.
  for (std::size_t i = 0; i < soft.size(); ++i) {
    benchmark::RegisterBenchmark((std::string(soft[i].operation) + "/soft").c_str(), soft[i].run);
    benchmark::RegisterBenchmark((std::string(native[i].operation) + "/x87").c_str(),
                                 native[i].run);
  }
  return feniko::bench::RunWithPeerRatios(argc, argv);
}
