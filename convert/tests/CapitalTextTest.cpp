#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "convert/CapitalText.h"
#include "convert/ZeroRules.h"

namespace feniko {
namespace {

// No zero rule's pattern holds a nonzero digit, so the rules' text depends on
// the length of the fen value and on which of its digits are zero; the
// nonzero digits only show through. Every such pattern is checked here: each
// length from 1 to 15 digits, each choice of zero digits behind a nonzero
// leading digit, and nine fillings of the nonzero digits so that every
// nonzero position takes every value 1 to 9.
TEST(CapitalText, EqualsTheZeroRulesForEveryLengthAndPatternOfZeros) {
  constexpr int kFillings = 9;
  int mismatches = 0;
  const auto check = [&mismatches](std::uint64_t fen) {
    const std::string expected = CapitalTextByZeroRules(fen);
    if (CapitalText(fen).view() == expected) return;
    ADD_FAILURE() << "fen value " << fen << ": " << CapitalText(fen).view() << " instead of "
                  << expected;
    ++mismatches;
  };
  check(0);
  for (int length = 1; length <= 15 && mismatches < 20; ++length) {
    for (std::uint32_t zeros = 0; zeros < (1u << (length - 1)) && mismatches < 20; ++zeros) {
      for (int filling = 0; filling < kFillings; ++filling) {
        std::uint64_t fen = 0;
        for (int position = 0; position < length; ++position) {
          const bool zero = position > 0 && (zeros >> (position - 1) & 1u) != 0;
          fen = fen * 10 + (zero ? 0 : 1 + (position + filling) % 9);
        }
        check(fen);
      }
    }
  }
}

}  // namespace
}  // namespace feniko
