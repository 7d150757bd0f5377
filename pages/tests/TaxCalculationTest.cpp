/*
 * Checks RunTaxCalculation on both schedules. One table of typed texts ends in a page message, red
 * for an amount that cannot be used and blue when tax-free, with the zero texts and empty figures
 * kept. Another table gives the six result lines, with figures shown unrounded in general number
 * form. Further tests cover the bare figures, reading with a comma separator, and the zero texts
 * themselves. Every fixture sets "." as the separator in SetUp.
 */
#include <gtest/gtest.h>

#include <string>

#include "numtext/DecimalSeparator.h"
#include "pages/TaxCalculation.h"

namespace feniko {
namespace {

// The texts are spelled out here, not taken from kInvalidIncomeMessage, so the tests pin the exact
// words.
constexpr const char* kInvalid = "请输入有效的金额";
constexpr const char* kTaxFreeCurrent = "收入金额小于等于3500元，不必纳税!";
constexpr const char* kTaxFreePrevious = "收入金额小于等于2000元，不必纳税!";

class TaxCalculation : public testing::Test {
 protected:
  // Puts back the separator the test found, however the test ends.
  const SavedDecimalSeparator saved_;
  void SetUp() override { SetDecimalSeparator("."); }
};

// Typed texts that end in a page message: the zero texts stay.
struct MessageCase {
  const char* name;
  Schedule schedule;
  const char* typed;
  const char* message;
};

void PrintTo(const MessageCase& c, std::ostream* os) {
  *os << c.name;
}

class TaxPageMessage : public testing::TestWithParam<MessageCase> {
 protected:
  // Puts back the separator the test found, however the test ends.
  const SavedDecimalSeparator saved_;
  void SetUp() override { SetDecimalSeparator("."); }
};

TEST_P(TaxPageMessage, ShowsTheMessageOverZeroTexts) {
  const MessageCase& c = GetParam();
  const TaxOutcome outcome = RunTaxCalculation(c.schedule, c.typed);
  // red is true only for kInvalid. It sets the expected colour and whether the income box is
  // selected.
  const bool red = std::string(c.message) == kInvalid;
  EXPECT_EQ(outcome.kind, red ? TaxOutcome::Kind::InvalidAmount : TaxOutcome::Kind::TaxFree);
  EXPECT_EQ(outcome.message, c.message);
  EXPECT_EQ(outcome.Colour(), red ? MessageColour::Red : MessageColour::Blue);
  EXPECT_EQ(outcome.SelectsIncome(), red);
  // A message outcome keeps the zero texts and leaves all six figures empty.
  EXPECT_EQ(outcome.lines, ZeroResultLines());
  EXPECT_EQ(outcome.figures, ResultLines{});
}

// The current page trims characters 0..32 only to test for emptiness. "\t5000" is not empty after
// trimming, so it goes to the reading, which refuses it; blanks around a number are accepted, as
// NormalisedIncome shows. Amounts are brought to whole cents before the threshold test, so
// 3500.004 comes to 3500.00 and is tax-free. Negative and zero incomes are tax-free too. 1e400 is
// beyond a double and 1e5000 beyond extended precision, so both give the red message.
INSTANTIATE_TEST_SUITE_P(
    Table, TaxPageMessage,
    testing::Values(
        // The current page refuses a blank text itself, the previous page
        // through the failed reading; both give the same red message.
        MessageCase{"CurrentEmpty", Schedule::Current, "", kInvalid},
        MessageCase{"CurrentBlank", Schedule::Current, " \t\r\n", kInvalid},
        MessageCase{"PreviousEmpty", Schedule::Previous, "", kInvalid},
        MessageCase{"PreviousSpaces", Schedule::Previous, "   ", kInvalid},
        MessageCase{"CurrentLetters", Schedule::Current, "abc", kInvalid},
        MessageCase{"PreviousLetters", Schedule::Previous, "abc", kInvalid},
        MessageCase{"CurrentTab", Schedule::Current, "\t5000", kInvalid},
        MessageCase{"BeyondDouble", Schedule::Current, "1e400", kInvalid},
        MessageCase{"BeyondExtended", Schedule::Previous, "1e5000", kInvalid},
        MessageCase{"AtThreshold", Schedule::Current, "3500", kTaxFreeCurrent},
        MessageCase{"BelowHalfCentAbove", Schedule::Current, "3500.004", kTaxFreeCurrent},
        MessageCase{"Zero", Schedule::Current, "0", kTaxFreeCurrent},
        MessageCase{"Negative", Schedule::Current, "-100", kTaxFreeCurrent},
        MessageCase{"PreviousAtThreshold", Schedule::Previous, "2000", kTaxFreePrevious},
        MessageCase{"PreviousBelowHalfCentAbove", Schedule::Previous, "2000.0049",
                    kTaxFreePrevious},
        // The previous page's 3000 is taxed; the current page's is not.
        MessageCase{"CurrentOwnThreshold", Schedule::Current, "3000", kTaxFreeCurrent}),
    [](const testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

// Typed texts that give the six result lines.
struct ResultCase {
  // lines holds the six expected texts, from income down to income after tax.
  const char* name;
  Schedule schedule;
  const char* typed;
  ResultLines lines;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
  *os << c.name;
}

class TaxPageResult : public testing::TestWithParam<ResultCase> {
 protected:
  // Puts back the separator the test found, however the test ends.
  const SavedDecimalSeparator saved_;
  void SetUp() override { SetDecimalSeparator("."); }
};

TEST_P(TaxPageResult, ShowsTheSixLines) {
  const TaxOutcome outcome = RunTaxCalculation(GetParam().schedule, GetParam().typed);
  EXPECT_EQ(outcome.kind, TaxOutcome::Kind::Result);
  EXPECT_EQ(outcome.message, "");
  EXPECT_FALSE(outcome.SelectsIncome());
  // Comparing line by line makes a failure name the line that differs.
  for (std::size_t i = 0; i < kResultLineCount; ++i)
    EXPECT_EQ(outcome.lines[i], GetParam().lines[i]) << "line " << i + 1;
}

// For 5000 on the current page: 5000 − 3500 = 1500, which falls in the 3% band, so the tax is 1500
// × 3% − 0 = 45 and 4955 is left. For 5000.02, the taxable 1500.02 moves into the 10% band:
// 150.002 − 105 = 45.002, shown as 45.0020000000001. For 3500.005, the income rounds up to
// 3500.01, and the subtraction leaves 0.0100000000002183. For 9999999999: 9999996499 × 45% − 13505
// = 4499984919.55.
INSTANTIATE_TEST_SUITE_P(
    Table, TaxPageResult,
    testing::Values(
        ResultCase{"Example5000",
                   Schedule::Current,
                   "5000",
                   {"收入金额：5000 元", "应纳税所得额：1500 元", "适用税率：3%",
                    "速算扣除数：0 元", "应纳税额：45 元", "税后收入：4955 元"}},
        // Nothing is rounded to cents for display.
        ResultCase{
            "ExtendedTax",
            Schedule::Current,
            "5000.02",
            {"收入金额：5000.02 元", "应纳税所得额：1500.02 元", "适用税率：10%",
             "速算扣除数：105 元", "应纳税额：45.0020000000001 元", "税后收入：4955.018 元"}},
        // The income line shows the normalised number, not the typed text.
        ResultCase{"NormalisedIncome",
                   Schedule::Current,
                   "  5000.10  ",
                   {"收入金额：5000.1 元", "应纳税所得额：1500.1 元", "适用税率：10%",
                    "速算扣除数：105 元", "应纳税额：45.01 元", "税后收入：4955.09 元"}},
        ResultCase{
            "HalfCentRoundsUp",
            Schedule::Current,
            "3500.005",
            {"收入金额：3500.01 元", "应纳税所得额：0.0100000000002183 元", "适用税率：3%",
             "速算扣除数：0 元", "应纳税额：0.000300000000006548 元", "税后收入：3500.0097 元"}},
        ResultCase{"Exponent",
                   Schedule::Current,
                   "1e5",
                   {"收入金额：100000 元", "应纳税所得额：96500 元", "适用税率：45%",
                    "速算扣除数：13505 元", "应纳税额：29920 元", "税后收入：70080 元"}},
        ResultCase{
            "TenDigits",
            Schedule::Current,
            "9999999999",
            {"收入金额：9999999999 元", "应纳税所得额：9999996499 元", "适用税率：45%",
             "速算扣除数：13505 元", "应纳税额：4499984919.55 元", "税后收入：5500015079.45 元"}},
        ResultCase{
            "PreviousTenDigits",
            Schedule::Previous,
            "9999999999",
            {"收入金额：9999999999 元", "应纳税所得额：9999997999 元", "适用税率：45%",
             "速算扣除数：15375 元", "应纳税额：4499983724.55 元", "税后收入：5500016274.45 元"}},
        ResultCase{"PreviousTaxesWhatCurrentDoesNot",
                   Schedule::Previous,
                   "3000",
                   {"收入金额：3000 元", "应纳税所得额：1000 元", "适用税率：10%",
                    "速算扣除数：25 元", "应纳税额：75 元", "税后收入：2925 元"}},
        ResultCase{"PreviousExtendedTax",
                   Schedule::Previous,
                   "2191.9",
                   {"收入金额：2191.9 元", "应纳税所得额：191.9 元", "适用税率：5%",
                    "速算扣除数：0 元", "应纳税额：9.59500000000001 元", "税后收入：2182.305 元"}},
        // Beyond 10^15 the figures go to exponent form.
        ResultCase{"Huge",
                   Schedule::Current,
                   "1e20",
                   {"收入金额：1E20 元", "应纳税所得额：1E20 元", "适用税率：45%",
                    "速算扣除数：13505 元", "应纳税额：4.5E19 元", "税后收入：5.5E19 元"}}),
    [](const testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

// The figures hold the same numbers as the lines, with no label and no unit.
TEST_F(TaxCalculation, FiguresAreTheBareNumbers) {
  const TaxOutcome outcome = RunTaxCalculation(Schedule::Current, "5000");
  EXPECT_EQ(outcome.figures, (ResultLines{"5000", "1500", "3", "0", "45", "4955"}));
}

// With "," in force, "5000,1" is read and shown with a comma, and "5000.1" can no longer be read.
TEST_F(TaxCalculation, FollowsTheDecimalSeparator) {
  SetDecimalSeparator(",");
  const TaxOutcome outcome = RunTaxCalculation(Schedule::Current, "5000,1");
  EXPECT_EQ(outcome.lines[0], "收入金额：5000,1 元");
  EXPECT_EQ(RunTaxCalculation(Schedule::Current, "5000.1").kind, TaxOutcome::Kind::InvalidAmount);
}

// The zero texts differ from result lines: two decimals and no space before 元, and the rate is
// "0%".
TEST(ZeroResultLines, HaveNoSpaceBeforeTheUnit) {
  EXPECT_EQ(ZeroResultLines(),
            (ResultLines{"收入金额：0.00元", "应纳税所得额：0.00元", "适用税率：0%",
                         "速算扣除数：0.00元", "应纳税额：0.00元", "税后收入：0.00元"}));
}

}  // namespace
}  // namespace feniko
