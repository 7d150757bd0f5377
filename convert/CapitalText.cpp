/*
 * Turns a fen value below 10^15 into the two field forms that WriteCapitalText reads. One is
 * fifteen decimal digits. The other is the same positions as eight pairs 0..99, packed four to a
 * 64-bit word, built from the digits or straight from the fen.
 */
#include "convert/CapitalText.h"

#include <cassert>

#include "convert/FieldFen.h"

namespace feniko {
namespace {

FieldPairs Packed(const std::array<std::uint32_t, 8>& pairs) {
  FieldPairs field;
  // Words start at zero, so OR places pair i at bits 16*(i%4) of word i/4.
  for (std::size_t i = 0; i < pairs.size(); ++i)
    field.words[i / 4] |= std::uint64_t{pairs[i]} << (16 * (i % 4));
  return field;
}

}  // namespace

FieldDigits FieldDigits::OfFen(std::uint64_t fen) {
  assert(fen < kFieldFenLimit);
  FieldDigits field;
  // Filled from position 14 (fen) leftwards; positions left of the value keep 0.
  for (std::size_t i = UConvert::kFieldWidth; i-- > 0; fen /= 10)
    field.digit[i] = static_cast<std::uint8_t>(fen % 10);
  return field;
}

FieldPairs FieldPairs::Of(const FieldDigits& field) {
  const auto& d = field.digit;
  // Pair 0 is the lone 10^12 yuan digit; pair i joins positions 2i-1 and 2i.
  std::array<std::uint32_t, 8> pairs{d[0]};
  for (std::size_t i = 1; i < pairs.size(); ++i) pairs[i] = 10u * d[2 * i - 1] + d[2 * i];
  return Packed(pairs);
}

FieldPairs FieldPairs::OfFen(std::uint64_t fen) {
  assert(fen < kFieldFenLimit);
  // Positions 0 to 6 and 7 to 14, each in 32 bits.
  const auto high = static_cast<std::uint32_t>(fen / 100'000'000);
  const auto low = static_cast<std::uint32_t>(fen % 100'000'000);
  // Example: fen 12345 gives high 0 and low 12345, so pairs 4 to 7 are 0, 1, 23, 45.
  const std::array<std::uint32_t, 8> pairs = {
      high / 1'000'000, high / 10'000 % 100, high / 100 % 100, high % 100,
      low / 1'000'000,  low / 10'000 % 100,  low / 100 % 100,  low % 100};
  return Packed(pairs);
}

}  // namespace feniko
