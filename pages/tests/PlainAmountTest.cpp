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
  const SavedDecimalSeparator saved;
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

// The word-at-a-time reading against PlainAmountDigits, on lines as the
// command line's reader hands them out: digits right in front of the line and
// behind it, which must not be taken for part of it. Lines near the accepted
// form (a wrong byte anywhere, other lengths, leading zeros) must go the
// general way; a separator of several bytes is never taken.
TEST(PlainAmount, TwoDecimalLinesGiveThePairsOfTheirDigits) {
  std::mt19937_64 random(21);
  constexpr std::string_view kOddBytes = "0123456789.,-+ e/:";
  const std::string_view separators[] = {".", ",", "٫"};
  int mismatches = 0;
  for (int i = 0; i < 300'000 && mismatches < 20; ++i) {
    const std::string_view separator = separators[random() % 3];
    std::string line(random() % 4 == 0 ? random() % 4 : 0, '0');
    for (std::size_t k = random() % 15; k-- > 0;)
      line.push_back(static_cast<char>('0' + (random() % 4 == 0 ? 0 : random() % 10)));
    line.append(random() % 8 == 0 ? separators[random() % 3] : separator);
    for (std::size_t k = random() % 8 == 0 ? random() % 4 : 2; k-- > 0;)
      line.push_back(static_cast<char>('0' + random() % 10));
    if (random() % 4 == 0 && !line.empty())
      line[random() % line.size()] = kOddBytes[random() % kOddBytes.size()];
    const std::string padded = std::string(16, '7') + line + std::string(16, '7');
    const std::string_view view(padded.data() + 16, line.size());

    const char byte = WordwiseSeparator(separator);
    const auto pairs = byte != '\0' ? TwoDecimalPairs(view, byte) : std::nullopt;
    const auto digits = PlainAmountDigits(view, separator);
    const bool form = digits && separator.size() == 1 && line.size() >= 4 && line.size() <= 16 &&
                      line[line.size() - 3] == separator[0];
    if (pairs.has_value() == form && (!pairs || *pairs == FieldPairs::Of(*digits))) continue;
    ADD_FAILURE() << '"' << line << "\" with separator \"" << separator
                  << "\": " << (pairs ? "read" : "not read");
    ++mismatches;
  }
}

}  // namespace
}  // namespace feniko
