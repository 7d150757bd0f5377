#pragma once

// The Extended80 operations that extended80_bench times, on either type:
// OperationBenchmarks<feniko::soft::Extended80>() or
// OperationBenchmarks<feniko::x87::Extended80>() (both defined in
// extended80_bench_ops.cpp).

#include <benchmark/benchmark.h>

#include <vector>

namespace extended80_bench {

struct OperationBenchmark {
  const char* operation;
  void (*run)(benchmark::State&);
};

template <typename Extended80>
std::vector<OperationBenchmark> OperationBenchmarks();

}  // namespace extended80_bench
