#pragma once

// The Convert of the conversion page, from the typed amount to the capital
// text or the page message. Shared by the window and feniko-cli.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace feniko {

inline constexpr std::string_view kInvalidAmountMessage = "请检查输入的小写金额是否有效。";

struct ConvertOutcome {
  enum class Kind { Result, InvalidAmount };
  Kind kind = Kind::Result;
  // The capital text for Kind::Result (empty for an amount of 0 fen), the page
  // message for Kind::InvalidAmount.
  std::string text;
};

// Reads the typed text under a guard (a text that cannot be read, or is too
// large for an Amount, gives Kind::InvalidAmount) and converts the amount
// outside it: a failure of the converter (a negative amount, an amount beyond
// the fen range or too large for the capital field) is thrown as FenikoError
// for the general error display. A plainly typed amount (PlainAmount.h) needs
// neither reading nor the guard: its text comes straight from its digits.
ConvertOutcome RunConversion(std::string_view typed);

// The same into `outcome`, whose text keeps its storage from one amount to the
// next (batch work allocates nothing per amount). When it throws, `outcome`
// holds nothing of use.
void RunConversion(std::string_view typed, ConvertOutcome& outcome);

// The fen value that the page converts for `typed`, read the same way:
// nullopt where the page shows kInvalidAmountMessage; the converter's
// failures are thrown, as RunConversion throws them.
//   "105.30" -> 10530    "0.125" -> 12 (the exact half fen to the even one)
//   "abc" -> nullopt     "-5" -> throws ConversionError
std::optional<std::uint64_t> ConversionFen(std::string_view typed);

}  // namespace feniko
