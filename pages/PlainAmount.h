#pragma once

// A shortcut for the amounts that batch work mostly holds: plain digits with
// at most two decimals name their fen value exactly, so the conversion can
// take it from the text.

#include <optional>
#include <string_view>

#include "convert/CapitalText.h"

namespace feniko {

// The field digits of a text of the form digits [separator [digit [digit]]],
// at least one digit before the separator and at most thirteen from its
// first nonzero one (below 10^13 yuan); any other text gives nullopt and
// goes the general way.
//   "105.30" -> 10530 fen    "007" -> 700 fen    "5." -> 500 fen
//   " 5", "+5", "-5", ".5", "5.001", "1e3", "10000000000000" -> nullopt
// The general way gives the same fen value for these texts: reading them is
// exact up to the last step, which divides by 1, 10 or 100; storing the
// quotient as a double moves it by at most half a double step, which below
// 2^44 is 2^-10 yuan at most; times 100 that is under 0.1 fen, far inside the
// half fen that would change the nearest fen.
std::optional<FieldDigits> PlainAmountDigits(std::string_view typed, std::string_view separator);

// The most common form in batch work, read eight bytes at a time: one to
// thirteen digits, a separator of one byte and two decimals ("105.30").
// `line` must have 16 readable bytes in front of it (whatever they hold).
// Gives the pairs of the field digits that PlainAmountDigits gives; nullopt
// for any other text, which PlainAmountDigits may still take. (On a machine
// that stores the high byte first this always gives nullopt.)
std::optional<FieldPairs> TwoDecimalPairs(std::string_view line, std::string_view separator);

}  // namespace feniko
