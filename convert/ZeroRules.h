#pragma once

// The capital converter exactly as its rules define it: every digit of the
// fen value written with its unit, the thirteen zero rules applied in order,
// then the whole-yuan mark and the zero-fen step. TCharConvert produces the
// same texts by a faster route; this one is the reference it is tested and
// measured against.

#include <cstdint>
#include <string>

#include "numtext/NumberText.h"

namespace feniko {

// The capital text (UTF-8) of a fen value below 10^15.
std::string CapitalTextByZeroRules(std::uint64_t fen);

// TCharConvert::Convert by the rules: the same fen value and failures.
std::string ConvertByZeroRules(Amount amount);

}  // namespace feniko
