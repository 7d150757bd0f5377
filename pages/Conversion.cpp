#include "pages/Conversion.h"

#include <exception>

#include "convert/UConvert.h"
#include "numtext/DecimalSeparator.h"
#include "numtext/NumberText.h"
#include "pages/PlainAmount.h"

namespace feniko {

void RunConversion(std::string_view typed, ConvertOutcome& outcome) {
  outcome.kind = ConvertOutcome::Kind::Result;
  if (const auto plain = PlainAmountDigits(typed, DecimalSeparator())) {
    outcome.text.assign(CapitalText(*plain).view());
    return;
  }
  const TCharConvert converter;
  Amount amount;
  try {
    amount = ToAmount(ParseDecimal(typed));
  } catch (const std::exception&) {
    outcome.kind = ConvertOutcome::Kind::InvalidAmount;
    outcome.text.assign(kInvalidAmountMessage);
    return;
  }
  // Outside the guard: the converter's failures belong to the general error display.
  outcome.text = converter.Convert(amount);
}

ConvertOutcome RunConversion(std::string_view typed) {
  ConvertOutcome outcome;
  RunConversion(typed, outcome);
  return outcome;
}

}  // namespace feniko
