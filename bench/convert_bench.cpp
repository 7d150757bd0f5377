// The capital converter beside writing the bare fen value in digits (the
// least a converter can do) and beside the zero rules that define its texts,
// on full-length amounts as a batch of bank amounts has them and on a mix of
// short and long ones.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "PeerRatio.h"
#include "convert/UConvert.h"
#include "convert/ZeroRules.h"

namespace {

// Whole yuan, cents, sparse and dense digits, from fen to 万亿.
const std::vector<double> kMix = {
    105.30,      0.01,    20000.02,   100000000,        123456789.12, 1001,
    100001000,   0.125,   9999999.99, 9999999999999.99, 15,           1000010000000,
    100010000.5, 3500.01, 42,         876543.21};

// Uniform random yuan below 10^13 with two decimals: nearly all of them
// fill the fifteen positions.
std::vector<double> FullLength() {
  std::vector<double> amounts;
  std::uint64_t state = 0x2545F4914F6CDD1Du;
  for (int i = 0; i < 4096; ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    const std::uint64_t fen = (state >> 4) % 1'000'000'000'000'000u;
    amounts.push_back(static_cast<double>(fen) / 100);  // the nearest double to the decimal
  }
  return amounts;
}
const std::vector<double> kFullLength = FullLength();

template <typename Write>
void Run(benchmark::State& state, const std::vector<double>& amounts, Write write) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(write(amounts[i]));
    i = i + 1 == amounts.size() ? 0 : i + 1;
  }
}

std::string Ours(double amount) {
  return feniko::TCharConvert().Convert(amount);
}

// The fen value, rounded in double, as the digits of the field.
std::string SnprintfFen(double amount) {
  char buffer[32];
  const int length = std::snprintf(buffer, sizeof buffer, "%15lld",
                                   static_cast<long long>(std::nearbyint(amount * 100)));
  return std::string(buffer, static_cast<std::size_t>(length));
}

void Register(const std::string& group, const std::vector<double>& amounts) {
  benchmark::RegisterBenchmark((group + "/ours").c_str(),
                               [&amounts](benchmark::State& s) { Run(s, amounts, Ours); });
  benchmark::RegisterBenchmark((group + "/snprintf_fen").c_str(),
                               [&amounts](benchmark::State& s) { Run(s, amounts, SnprintfFen); });
  benchmark::RegisterBenchmark((group + "/zero_rules").c_str(), [&amounts](benchmark::State& s) {
    Run(s, amounts, feniko::ConvertByZeroRules);
  });
}

}  // namespace

int main(int argc, char** argv) {
  Register("ConvertFullLength", kFullLength);
  Register("ConvertMix", kMix);
  return feniko::bench::RunWithPeerRatios(argc, argv);
}
