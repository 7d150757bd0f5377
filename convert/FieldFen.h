#pragma once

// The first step of the capital converter: the amount to the nearest fen,
// checked against the fifteen positions of the field.

#include <cstdint>

#include "numtext/NumberText.h"

namespace feniko {

// 10^15 fen would need a sixteenth position, which has no unit.
inline constexpr std::uint64_t kFieldFenLimit = 1'000'000'000'000'000;

// The nearest fen to the exact amount (an exact half fen to the even fen).
// Failures, as TCharConvert::Convert describes them: a negative fen value,
// 10^15 fen and more, and a value beyond the 64-bit fen range or not finite.
std::uint64_t FieldFen(Amount amount);

}  // namespace feniko
