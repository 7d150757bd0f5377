#pragma once

// The capital text of a plainly typed amount, the way nearly every amount
// goes, with no exception handling on it: under Emscripten every call made
// where an exception may pass costs a trip through JavaScript.

#include <optional>
#include <string_view>

#include "convert/CapitalText.h"
#include "numtext/DecimalSeparator.h"
#include "pages/PlainAmount.h"

namespace feniko::wasm {

// The field of `typed` when it is a plain amount (PlainAmount.h), as the
// conversion page takes it; nullopt for any other text, which then goes the
// page's general way (RunConversion). `typed` must have 16 readable bytes in
// front of it. `separator` is WordwiseSeparator(DecimalSeparator()).
inline std::optional<FieldPairs> PlainFieldPairs(std::string_view typed, char separator) {
  if (separator != '\0') {
    if (const auto pairs = TwoDecimalPairs(typed, separator)) return pairs;
  }
  if (const auto digits = PlainAmountDigits(typed, DecimalSeparator()))
    return FieldPairs::Of(*digits);
  return std::nullopt;
}

}  // namespace feniko::wasm
