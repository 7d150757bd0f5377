// Reading a capital text back beside the converter writing it, on the same
// full-length amounts (as a batch of bank amounts has them): reading one
// text per call against Convert writing one, and against writing the text
// straight from the fen value into a string (the converter without reading
// the amount).

#include <cstdint>
#include <string>
#include <vector>

#include "PeerRatio.h"
#include "convert/CapitalText.h"
#include "convert/FieldFen.h"
#include "convert/ReadCapital.h"
#include "convert/UConvert.h"

namespace {

struct Sample {
  std::uint64_t fen;
  double amount;
  std::string text;
};

// Uniform random fen values below 10^15: nearly all of them fill the fifteen
// positions, the longest texts there are.
std::vector<Sample> FullLength() {
  std::vector<Sample> samples;
  std::uint64_t state = 0x2545F4914F6CDD1Du;
  for (int i = 0; i < 4096; ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    const std::uint64_t fen = (state >> 4) % feniko::kFieldFenLimit;
    const double amount = static_cast<double>(fen) / 100;  // the nearest double to the decimal
    samples.push_back({fen, amount, feniko::TCharConvert().Convert(amount)});
  }
  return samples;
}
const std::vector<Sample> kFullLength = FullLength();

template <typename Work>
void Run(benchmark::State& state, Work work) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(work(kFullLength[i]));
    i = i + 1 == kFullLength.size() ? 0 : i + 1;
  }
  state.SetItemsProcessed(state.iterations());
}

void Read(benchmark::State& state) {
  Run(state, [](const Sample& s) { return feniko::ReadCapital(s.text); });
}

void Convert(benchmark::State& state) {
  Run(state, [](const Sample& s) { return feniko::TCharConvert().Convert(s.amount); });
}

void WriteFromFen(benchmark::State& state) {
  Run(state, [](const Sample& s) { return std::string(feniko::CapitalText(s.fen).view()); });
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("ReadCapitalFullLength/read", Read);
  benchmark::RegisterBenchmark("ReadCapitalFullLength/convert", Convert);
  benchmark::RegisterBenchmark("ReadCapitalFullLength/write_from_fen", WriteFromFen);
  return feniko::bench::RunWithPeerRatios(argc, argv);
}
