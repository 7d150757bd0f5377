#include "pages/Conversion.h"

#include <exception>
#include <optional>

#include "convert/FieldFen.h"
#include "convert/UConvert.h"
#include "numtext/DecimalSeparator.h"
#include "numtext/NumberText.h"
#include "pages/PlainAmount.h"

namespace feniko {
namespace {

// The typed text read under the page's guard; nullopt for a text that cannot
// be read, or is too large for an Amount.
std::optional<Amount> GuardedAmount(std::string_view typed) {
  try {
    return ToAmount(ParseDecimal(typed));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::uint64_t FenOf(const FieldDigits& field) {
  std::uint64_t fen = 0;
  for (const std::uint8_t digit : field.digit) fen = fen * 10 + digit;
  return fen;
}

}  // namespace

void RunConversion(std::string_view typed, ConvertOutcome& outcome) {
  outcome.kind = ConvertOutcome::Kind::Result;
  if (const auto plain = PlainAmountDigits(typed, DecimalSeparator())) {
    outcome.text.assign(CapitalText(*plain).view());
    return;
  }
  const auto amount = GuardedAmount(typed);
  if (!amount) {
    outcome.kind = ConvertOutcome::Kind::InvalidAmount;
    outcome.text.assign(kInvalidAmountMessage);
    return;
  }
  // Outside the guard: the converter's failures belong to the general error display.
  outcome.text = TCharConvert().Convert(*amount);
}

ConvertOutcome RunConversion(std::string_view typed) {
  ConvertOutcome outcome;
  RunConversion(typed, outcome);
  return outcome;
}

std::optional<std::uint64_t> ConversionFen(std::string_view typed) {
  if (const auto plain = PlainAmountDigits(typed, DecimalSeparator())) return FenOf(*plain);
  const auto amount = GuardedAmount(typed);
  if (!amount) return std::nullopt;
  return FieldFen(*amount);
}

}  // namespace feniko
