#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "convert/UConvert.h"
#include "numtext/DecimalSeparator.h"
#include "numtext/NumberText.h"
#include "pages/PlainAmount.h"

namespace feniko {
namespace {

struct PlainCase {
  const char* typed;
  const char* separator;
  std::int64_t fen;  // -1: not plain, goes the general way
};

void PrintTo(const PlainCase& c, std::ostream* os) {
  *os << '"' << c.typed << "\" with separator \"" << c.separator << '"';
}

class PlainAmount : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainAmount, NamesItsFenValueOrGoesTheGeneralWay) {
  const auto digits = PlainAmountDigits(GetParam().typed, GetParam().separator);
  if (GetParam().fen < 0) {
    EXPECT_FALSE(digits.has_value());
    return;
  }
  ASSERT_TRUE(digits.has_value());
  const FieldDigits expected = FieldDigits::OfFen(static_cast<std::uint64_t>(GetParam().fen));
  EXPECT_EQ(digits->digit, expected.digit);
  EXPECT_EQ(digits->first, expected.first);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlainAmount,
    testing::Values(PlainCase{"105.30", ".", 10530}, PlainCase{"105.3", ".", 10530},
                    PlainCase{"5.", ".", 500}, PlainCase{"007", ".", 700}, PlainCase{"0", ".", 0},
                    PlainCase{"000.00", ".", 0}, PlainCase{"0.01", ".", 1},
                    PlainCase{"9999999999999.99", ".", 999999999999999},
                    PlainCase{"0009999999999999", ".", 999999999999900},
                    PlainCase{"12,5", ",", 1250}, PlainCase{"12٫50", "٫", 1250},
                    // Everything else is left to the general way.
                    PlainCase{"10000000000000", ".", -1}, PlainCase{"12.5", ",", -1},
                    PlainCase{"12٫", ".", -1}, PlainCase{"", ".", -1}, PlainCase{".5", ".", -1},
                    PlainCase{"5.001", ".", -1}, PlainCase{" 5", ".", -1}, PlainCase{"5 ", ".", -1},
                    PlainCase{"+5", ".", -1}, PlainCase{"-5", ".", -1}, PlainCase{"1e3", ".", -1},
                    PlainCase{"5.5.", ".", -1}, PlainCase{"5.x", ".", -1}));

// The shortcut's texts against the general way (read, store as an amount,
// Convert): lengths from one digit to thirteen, leading zeros, one or two
// decimals or none, zeros among the digits.
TEST(PlainAmount, GivesTheTextOfTheGeneralWay) {
  SetDecimalSeparator(".");
  std::mt19937_64 random(12);
  const TCharConvert converter;
  int mismatches = 0;
  for (int i = 0; i < 200'000 && mismatches < 20; ++i) {
    std::string typed(random() % 3 == 0 ? random() % 3 : 0, '0');
    const std::size_t yuanDigits = 1 + random() % 13;
    for (std::size_t k = 0; k < yuanDigits; ++k)
      typed.push_back(static_cast<char>('0' + (random() % 4 == 0 ? 0 : random() % 10)));
    const std::size_t decimals = random() % 4;  // 3: no separator
    if (decimals < 3) typed.push_back('.');
    for (std::size_t k = 0; k < decimals && decimals < 3; ++k)
      typed.push_back(static_cast<char>('0' + random() % 10));
    const auto digits = PlainAmountDigits(typed, ".");
    if (!digits) {
      ADD_FAILURE() << typed << " is plain";
      ++mismatches;
      continue;
    }
    const std::string general = converter.Convert(ToAmount(ParseDecimal(typed)));
    if (CapitalText(*digits).view() != general) {
      ADD_FAILURE() << typed << ": " << CapitalText(*digits).view() << " instead of " << general;
      ++mismatches;
    }
  }
}

}  // namespace
}  // namespace feniko
