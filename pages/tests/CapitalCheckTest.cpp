/*
 * Checks CheckCapital, which sets a typed figure against a typed capital text and gives an outcome
 * kind and the verdict line the page shows. A parameterised table pins kind and verdict for each
 * case. Further tests look into the outcome's amounts and findings, into ShownYuan under a comma
 * separator, and into ConversionFen, whose fen value must give, through CapitalText, the same text
 * RunConversion gives for the same figure. Each test sets the decimal separator before reading and
 * gets the earlier one back through SavedDecimalSeparator.
 */
#include "pages/CapitalCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "convert/CapitalText.h"
#include "numtext/DecimalSeparator.h"
#include "pages/Conversion.h"

namespace feniko {
namespace {

using Kind = CapitalCheckOutcome::Kind;

// One row of the table: name is the test name, figure and text are what was typed, and kind and
// verdict are what the page must show.
struct CheckCase {
  const char* name;
  const char* figure;
  const char* text;
  Kind kind;
  const char* verdict;
};

// Makes gtest print only the case name when a case fails, not the bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << c.name;
}

class CapitalCheck : public testing::TestWithParam<CheckCase> {
 protected:
  // saved_ is built with the fixture, before SetUp runs, so it keeps the separator from before "."
  // is set here.
  void SetUp() override { SetDecimalSeparator("."); }
  SavedDecimalSeparator saved_;
};

TEST_P(CapitalCheck, GivesTheVerdictThePageShows) {
  const CheckCase& c = GetParam();
  const CapitalCheckOutcome outcome = CheckCapital(c.figure, c.text);
  EXPECT_EQ(outcome.kind, c.kind);
  EXPECT_EQ(outcome.verdict, c.verdict);
}

// When the figure cannot be used, its verdict wins even if the text would also be refused, as in
// FigureUnreadableTextRefusedToo. A zero figure has an empty capital text, so ZeroFigure shows
// empty brackets. For a negative or out-of-range figure, the verdict carries the converter's own
// failure text.
INSTANTIATE_TEST_SUITE_P(
    Table, CapitalCheck,
    testing::Values(
        CheckCase{"Same", "1680.32", "人民币壹仟陆佰捌拾元叁角贰分", Kind::Same,
                  "大小写金额一致：1680.32 元"},
        CheckCase{"SameWithOptionalZero", "1680.32", "壹仟陆佰捌拾元零叁角贰分", Kind::Same,
                  "大小写金额一致：1680.32 元"},
        // The figure is read as the conversion page reads it: blanks, an
        // exponent, the exact half fen to the even fen.
        CheckCase{"FigureWithBlanksAndExponent", " 1e2 ", "壹佰元整", Kind::Same,
                  "大小写金额一致：100.00 元"},
        CheckCase{"HalfFenToEven", "0.125", "壹角贰分", Kind::Same, "大小写金额一致：0.12 元"},
        CheckCase{"Different", "1680.32", "壹仟陆佰捌拾元贰角叁分", Kind::Different,
                  "大小写金额不符：小写 1680.32 元（壹仟陆佰捌拾元叁角贰分），大写 1680.23 "
                  "元（壹仟陆佰捌拾元贰角叁分）"},
        CheckCase{"ZeroFigure", "0", "壹分", Kind::Different,
                  "大小写金额不符：小写 0.00 元（），大写 0.01 元（壹分）"},
        CheckCase{"TextRefused", "6007.14", "陆仟柒元壹角肆分", Kind::TextRefused,
                  "第 3 字：此处须写“零”。"},
        CheckCase{"FigureUnreadable", "abc", "壹元整", Kind::FigureUnusable,
                  "请检查输入的小写金额是否有效。"},
        CheckCase{"FigureUnreadableTextRefusedToo", "", "", Kind::FigureUnusable,
                  "请检查输入的小写金额是否有效。"},
        CheckCase{"FigureNegative", "-5", "伍元整", Kind::FigureUnusable,
                  "'-' is not a valid integer value."},
        CheckCase{"FigureOutOfRange", "1e13", "壹拾万亿元整", Kind::FigureUnusable,
                  "金额超出转换范围(最大 9999999999999.99 元)"},
        CheckCase{"FigureBeyondTheFenRange", "1e17", "壹元整", Kind::FigureUnusable,
                  "Invalid floating point operation."}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// The figure's own text drops the optional 零 that the typed text has. That 零 is still accepted,
// and it leaves exactly one finding, the fourth character.
TEST(CapitalCheckOutcome, CarriesBothAmountsAndTheFindings) {
  const SavedDecimalSeparator saved;
  SetDecimalSeparator(".");
  const CapitalCheckOutcome outcome = CheckCapital("107000.53", "壹拾万零柒仟元伍角叁分");
  EXPECT_EQ(outcome.kind, Kind::Same);
  EXPECT_EQ(outcome.figureFen, 10700053u);
  EXPECT_EQ(outcome.figureText, "壹拾万柒仟元伍角叁分");
  ASSERT_TRUE(outcome.reading.accepted);
  ASSERT_EQ(outcome.reading.findings.size(), 1u);
  EXPECT_EQ(ShownCapitalNote(outcome.reading.findings[0]),
            "第 4 字：此处的“零”可写可不写（其前的万位、元位等是零，其后的千位、角位不是零）。");
}

// ShownYuan splits fen into yuan and two decimals, so 10530 gives "105,30", 7 gives "0,07", and
// the largest amount gives thirteen yuan digits.
TEST(ShownYuan, TwoDecimalsWithTheSeparator) {
  const SavedDecimalSeparator saved;
  SetDecimalSeparator(",");
  EXPECT_EQ(ShownYuan(10530), "105,30");
  EXPECT_EQ(ShownYuan(7), "0,07");
  EXPECT_EQ(ShownYuan(999999999999999), "9999999999999,99");
  EXPECT_EQ(CheckCapital("105,3", "壹佰零伍元叁角").verdict, "大小写金额一致：105,30 元");
}

// ConversionFen reads as RunConversion does, on the plain way and the general
// one: the converter's text for its fen value is the page's text.
TEST(ConversionFen, ReadsAsTheConversionPage) {
  const SavedDecimalSeparator saved;
  SetDecimalSeparator(".");
  // The list covers leading zeros, a bare separator, half fen, blanks, an exponent, the top of the
  // range and a tiny negative.
  for (const char* typed : {"105.30", "0", "007", "5.", "0.015", "1.005", " 12.5 ", "1e8",
                            "9999999999999.99", "0.125", "-0.004", "123456789.125"}) {
    const auto fen = ConversionFen(typed);
    ASSERT_TRUE(fen.has_value()) << typed;
    EXPECT_EQ(CapitalText(*fen).view(), RunConversion(typed).text) << typed;
  }
  // A figure the conversion page would refuse with its message has no fen value.
  EXPECT_FALSE(ConversionFen("abc").has_value());
  EXPECT_FALSE(ConversionFen("").has_value());
}

}  // namespace
}  // namespace feniko
