// Each Extended80 operation over the kind of values a calculation meets
// (amounts of yuan with cents, rates, thresholds), timed in batches over
// fixed operands so that both types do exactly the same work.

#include <array>
#include <cstddef>
#include <cstdint>

#include "Extended80BenchOps.h"
#include "numtext/Extended80Native.h"
#include "numtext/Extended80Soft.h"

namespace extended80_bench {
namespace {

// Each timed iteration runs its step this many times over the same fixed operands, and the
// items-processed count multiplies by it, so rates are per operation rather than per batch.
constexpr std::size_t kBatch = 256;

template <typename Extended80>
struct Operands {
  // Entry k of amounts and entry k of doubles come from the same draw of cents, so they hold the
  // same value in the two representations.
  std::array<Extended80, kBatch> amounts;  // 1 yuan to a million, with cents
  std::array<Extended80, kBatch> others;   // rates, thresholds, other amounts
  std::array<double, kBatch> doubles;
  std::array<std::int64_t, kBatch> integers;
};

// splitmix64, so that both builds draw the same operands.
std::uint64_t NextRandom(std::uint64_t& state) {
  // Only the seed decides the sequence: the state moves by a fixed odd step per call, and the rest
  // only mixes bits into the returned value.
  std::uint64_t z = (state += 0x9E37'79B9'7F4A'7C15u);
  z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9u;
  z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBu;
  return z ^ (z >> 31);
}

template <typename Extended80>
const Operands<Extended80>& TheOperands() {
  // Built once per instantiation on first use; both instantiations start from seed 2024 and make
  // draws in the same order, so each type gets the same operand values.
  static const Operands<Extended80> operands = [] {
    static constexpr double kRates[] = {0.03, 0.1, 0.2, 0.25, 0.3, 0.35, 0.45, 0.05, 0.15, 0.4};
    static constexpr double kFixed[] = {3500, 2000, 1500, 4500, 9000, 35000, 55000, 80000};
    Operands<Extended80> o{};
    std::uint64_t state = 2024;
    for (std::size_t k = 0; k < kBatch; ++k) {
      // Adding 100 keeps every amount at least 1.00: a draw of 5,000 gives 5,100 cents, so the
      // amount is 51.00, and the largest is 1,000,000.99.
      const auto cents = static_cast<std::int64_t>(NextRandom(state) % 100'000'000 + 100);
      o.amounts[k] = Extended80::FromInt64(cents) / Extended80::FromInt64(100);
      const std::uint64_t pick = NextRandom(state);
      // The kind comes from pick % 3 and the index from the bits above the low eight; for pick
      // 0x305 (773), 773 % 3 is 2 and 773 >> 8 is 3, giving 3 / 100 = 0.03 through the default
      // case.
      switch (pick % 3) {
        case 0:
          o.others[k] = Extended80::FromDouble(kRates[(pick >> 8) % 10]);
          break;
        case 1:
          o.others[k] = Extended80::FromDouble(kFixed[(pick >> 8) % 8]);
          break;
        default:
          o.others[k] = Extended80::FromInt64(static_cast<std::int64_t>((pick >> 8) % 10'000'000)) /
                        Extended80::FromInt64(100);
          break;
      }
      o.doubles[k] = static_cast<double>(cents) / 100.0;
      // Shifting by 0 to 63 bits spreads the integers over all bit lengths, from a full 64-bit
      // draw down to 0 or 1.
      o.integers[k] = static_cast<std::int64_t>(NextRandom(state) >> (NextRandom(state) % 64));
    }
    return o;
  }();
  return operands;
}

// Runs step(k) for every k of a batch in each iteration; the results go to
// memory that the optimiser must assume is read.
template <typename Result, typename Step>
void TimeBatches(benchmark::State& state, Step step) {
  // The array lives outside the loop and its address is passed to DoNotOptimize, so ClobberMemory
  // after each batch makes the compiler keep every store instead of dropping unused results.
  std::array<Result, kBatch> results{};
  benchmark::DoNotOptimize(results.data());
  for (auto _ : state) {
    for (std::size_t k = 0; k < kBatch; ++k) results[k] = step(k);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kBatch);
}

template <typename Extended80>
void Add(benchmark::State& state) {
  const auto& o = TheOperands<Extended80>();
  TimeBatches<Extended80>(state, [&](std::size_t k) { return o.amounts[k] + o.others[k]; });
}

template <typename Extended80>
void Subtract(benchmark::State& state) {
  const auto& o = TheOperands<Extended80>();
  TimeBatches<Extended80>(state, [&](std::size_t k) { return o.amounts[k] - o.others[k]; });
}

template <typename Extended80>
void Multiply(benchmark::State& state) {
  const auto& o = TheOperands<Extended80>();
  TimeBatches<Extended80>(state, [&](std::size_t k) { return o.amounts[k] * o.others[k]; });
}

template <typename Extended80>
void Divide(benchmark::State& state) {
  const auto& o = TheOperands<Extended80>();
  TimeBatches<Extended80>(state, [&](std::size_t k) { return o.amounts[k] / o.others[k]; });
}

template <typename Extended80>
void Compare(benchmark::State& state) {
  const auto& o = TheOperands<Extended80>();
  TimeBatches<bool>(state, [&](std::size_t k) { return o.amounts[k] < o.others[k]; });
}

template <typename Extended80>
void FromInt64(benchmark::State& state) {
  const auto& o = TheOperands<Extended80>();
  TimeBatches<Extended80>(state,
                          [&](std::size_t k) { return Extended80::FromInt64(o.integers[k]); });
}

template <typename Extended80>
void FromDouble(benchmark::State& state) {
  const auto& o = TheOperands<Extended80>();
  TimeBatches<Extended80>(state,
                          [&](std::size_t k) { return Extended80::FromDouble(o.doubles[k]); });
}

template <typename Extended80>
void ToDouble(benchmark::State& state) {
  const auto& o = TheOperands<Extended80>();
  TimeBatches<double>(state, [&](std::size_t k) { return o.amounts[k].ToDouble(); });
}

template <typename Extended80>
void RoundToInt64(benchmark::State& state) {
  const auto& o = TheOperands<Extended80>();
  TimeBatches<std::int64_t>(state, [&](std::size_t k) { return o.amounts[k].RoundToInt64(); });
}

template <typename Extended80>
void RoundToIntegral(benchmark::State& state) {
  const auto& o = TheOperands<Extended80>();
  TimeBatches<Extended80>(state, [&](std::size_t k) { return o.amounts[k].RoundToIntegral(); });
}

// Reading 19 digits as a number is read: a = a * 10 + digit, each step
// waiting for the last; the first step multiplies zero.
template <typename Extended80>
void DigitChain(benchmark::State& state) {
  // The digits are converted once beforehand, so that each step of the chain times only one
  // multiply and one add.
  std::array<Extended80, 10> digits;
  for (int d = 0; d < 10; ++d) digits[static_cast<std::size_t>(d)] = Extended80::FromInt64(d);
  const Extended80 ten = Extended80::FromInt64(10);
  const auto& o = TheOperands<Extended80>();
  std::size_t k = 0;
  for (auto _ : state) {
    // The remainder keeps at most 19 decimal digits, which fit in uint64_t. Digits are taken
    // lowest first: for 305 the value goes 5, 50, 503, 5030 and ends at 503 × 10^16, which is the
    // same work as reading in order.
    std::uint64_t text = static_cast<std::uint64_t>(o.integers[k]) % 10'000'000'000'000'000'000u;
    k = (k + 1) % kBatch;
    Extended80 value;
    for (int i = 0; i < 19; ++i, text /= 10) value = value * ten + digits[text % 10];
    benchmark::DoNotOptimize(value);
  }
}

}  // namespace

template <typename Extended80>
std::vector<OperationBenchmark> OperationBenchmarks() {
  // extended80_bench pairs entry i of the soft list with entry i of the x87 list, so this one
  // table has to give both types the same length and order.
  return {{"add", Add<Extended80>},
          {"subtract", Subtract<Extended80>},
          {"multiply", Multiply<Extended80>},
          {"divide", Divide<Extended80>},
          {"compare", Compare<Extended80>},
          {"FromInt64", FromInt64<Extended80>},
          {"FromDouble", FromDouble<Extended80>},
          {"ToDouble", ToDouble<Extended80>},
          {"RoundToInt64", RoundToInt64<Extended80>},
          {"RoundToIntegral", RoundToIntegral<Extended80>},
          {"digit_chain", DigitChain<Extended80>}};
}

// The template is only defined in this file; these two instantiations are the versions that the
// callers of the header declaration link against.
template std::vector<OperationBenchmark> OperationBenchmarks<feniko::soft::Extended80>();
template std::vector<OperationBenchmark> OperationBenchmarks<feniko::x87::Extended80>();

}  // namespace extended80_bench
