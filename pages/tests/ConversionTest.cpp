/*
 * Checks RunConversion, the conversion page's step from a typed figure to a capital text. The
 * first table gives, for each typed text, the outcome kind and either the capital text or the
 * page's invalid-amount message. The second table checks that converter failures leave as
 * exceptions of an exact class and message, to be shown by the general error display. Both
 * fixtures set "." as the separator in SetUp.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "numtext/DecimalSeparator.h"
#include "numtext/Errors.h"
#include "pages/Conversion.h"

namespace feniko {
namespace {

// The conversion page's message for an amount it cannot read.
constexpr const char* kInvalid = "请检查输入的小写金额是否有效。";

// A row: name names the test, typed is the input, and kind and text are the expected outcome.
struct ConversionCase {
  const char* name;
  const char* typed;
  ConvertOutcome::Kind kind;
  const char* text;
};

void PrintTo(const ConversionCase& c, std::ostream* os) {
  *os << c.name;
}

class Conversion : public testing::TestWithParam<ConversionCase> {
 protected:
  // Puts back the separator the test found, however the test ends.
  const SavedDecimalSeparator saved_;
  // SetUp runs after saved_ is built, so the separator that was in force is the one put back.
  void SetUp() override { SetDecimalSeparator("."); }
};

TEST_P(Conversion, ShowsTheCapitalTextOrTheMessage) {
  const ConvertOutcome outcome = RunConversion(GetParam().typed);
  EXPECT_EQ(outcome.kind, GetParam().kind);
  EXPECT_EQ(outcome.text, GetParam().text);
}

constexpr auto kResult = ConvertOutcome::Kind::Result;
constexpr auto kInvalidAmount = ConvertOutcome::Kind::InvalidAmount;

// A zero amount is a result with an empty text, not a message. The tiny negative -0.004 comes to
// zero fen and gives that empty text, while -0.005 in the failure table throws. With "." as
// separator, "1,000" cannot be read. 1e500 ends in the message, but 1e13 below throws.
INSTANTIATE_TEST_SUITE_P(
    Table, Conversion,
    testing::Values(ConversionCase{"Example", "105.30", kResult, "壹佰零伍元叁角"},
                    ConversionCase{"Zero", "0", kResult, ""},
                    ConversionCase{"ZeroCents", "0.00", kResult, ""},
                    ConversionCase{"Blanks", "  10  ", kResult, "壹拾元整"},
                    ConversionCase{"Exponent", "1e8", kResult, "壹亿元整"},
                    // Read in extended precision, then stored as the nearest double.
                    ConversionCase{"ReadThenStored", "0.015", kResult, "壹分"},
                    ConversionCase{"NegativeBelowHalfFen", "-0.004", kResult, ""},
                    ConversionCase{"Empty", "", kInvalidAmount, kInvalid},
                    ConversionCase{"Letters", "abc", kInvalidAmount, kInvalid},
                    ConversionCase{"TooLargeForAnAmount", "1e500", kInvalidAmount, kInvalid},
                    ConversionCase{"Grouping", "1,000", kInvalidAmount, kInvalid}),
    [](const testing::TestParamInfo<ConversionCase>& info) {
      return std::string(info.param.name);
    });

// Failures of the converter pass through to the general error display.
struct ThrowCase {
  const char* name;
  const char* typed;
  const std::type_info* type;
  const char* message;
};

void PrintTo(const ThrowCase& c, std::ostream* os) {
  *os << c.name;
}

class ConversionFailure : public testing::TestWithParam<ThrowCase> {
 protected:
  // Puts back the separator the test found, however the test ends.
  const SavedDecimalSeparator saved_;
  void SetUp() override { SetDecimalSeparator("."); }
};

TEST_P(ConversionFailure, ReachesTheGeneralErrorDisplay) {
  // An exception that is not a FenikoError is not caught here, and gtest reports it as a failure
  // of the test.
  try {
    const ConvertOutcome outcome = RunConversion(GetParam().typed);
    // A failure case that returns normally is itself a failure; the text is printed to show what
    // came out.
    ADD_FAILURE() << "returned " << outcome.text;
  } catch (const FenikoError& error) {
    EXPECT_EQ(typeid(error), *GetParam().type);
    EXPECT_STREQ(error.what(), GetParam().message);
  }
}

// Beyond the converter's range, 1e13 throws the plain FenikoError with the range message; 1e17,
// beyond the fen range, throws ArithmeticError.
INSTANTIATE_TEST_SUITE_P(
    Table, ConversionFailure,
    testing::Values(ThrowCase{"Negative", "-5", &typeid(ConversionError),
                              "'-' is not a valid integer value"},
                    ThrowCase{"NegativeHalfFen", "-0.005", &typeid(ConversionError),
                              "'-' is not a valid integer value"},
                    ThrowCase{"TenToThe13", "1e13", &typeid(FenikoError),
                              "金额超出转换范围(最大 9999999999999.99 元)"},
                    ThrowCase{"BeyondFenRange", "1e17", &typeid(ArithmeticError),
                              "Invalid floating point operation"}),
    [](const testing::TestParamInfo<ThrowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace feniko
