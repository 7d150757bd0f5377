#include "pages/TaxCalculation.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "numtext/NumberText.h"
#include "tax/USalary.h"
#include "tax/USalaryOld.h"

namespace feniko {
namespace {

// Everything a calculator page takes from its schedule. The threshold is the
// one the calculator itself uses (tax/USalary.h, tax/USalaryOld.h).
struct PageSchedule {
  const SalarySchedule& rates;
  SalaryCalculator (*calculate)(double income);
  std::string_view taxFreeMessage;
  bool refusesBlankText;
};

constexpr PageSchedule kCurrentPage{
    kSalarySchedule, [](double income) -> SalaryCalculator { return TSalary(income); },
    "收入金额小于等于3500元，不必纳税!", true};
constexpr PageSchedule kPreviousPage{
    kSalaryOldSchedule, [](double income) -> SalaryCalculator { return TSalaryOld(income); },
    "收入金额小于等于2000元，不必纳税!", false};

// No default case: a new Schedule does not compile until it has its page here.
const PageSchedule& PageScheduleOf(Schedule schedule) {
  switch (schedule) {
    case Schedule::Current:
      return kCurrentPage;
    case Schedule::Previous:
      return kPreviousPage;
  }
  std::abort();  // only a value cast from outside the enum gets here
}

constexpr std::array<std::string_view, kResultLineCount> kPrefixes = {
    "收入金额：", "应纳税所得额：", "适用税率：", "速算扣除数：", "应纳税额：", "税后收入："};
constexpr std::array<std::string_view, kResultLineCount> kUnits = {" 元", " 元", "%",
                                                                   " 元", " 元", " 元"};

// Empty once the characters 0 to 32 are trimmed from both ends. In UTF-8
// those characters are single bytes and no other character has such a byte.
bool IsBlank(std::string_view typed) {
  return std::all_of(typed.begin(), typed.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

TaxOutcome Message(TaxOutcome::Kind kind, std::string_view message) {
  TaxOutcome outcome;
  outcome.kind = kind;
  outcome.lines = ZeroResultLines();
  outcome.message = message;
  return outcome;
}

TaxOutcome InvalidIncome() {
  return Message(TaxOutcome::Kind::InvalidAmount, kInvalidIncomeMessage);
}

std::string Shown(double value) {
  return FormatGeneral(Extended80::FromDouble(value));
}

// The figures as the page shows them: the stored doubles widened exactly, the
// rate as ShownRate gives it, the quick deduction as the integer it is.
ResultLines Figures(const SalaryCalculator& calculator) {
  return {Shown(calculator.Income()),   Shown(calculator.TaxableIncome()),
          ShownRate(calculator.Rate()), FormatGeneral(Extended80::FromInt64(calculator.Deduct())),
          Shown(calculator.Tax()),      Shown(calculator.IncomeAfterTax())};
}

TaxOutcome Result(ResultLines figures) {
  TaxOutcome outcome;
  outcome.kind = TaxOutcome::Kind::Result;
  for (std::size_t i = 0; i < kResultLineCount; ++i) {
    outcome.lines[i].reserve(kPrefixes[i].size() + figures[i].size() + kUnits[i].size());
    outcome.lines[i].append(kPrefixes[i]).append(figures[i]).append(kUnits[i]);
  }
  outcome.figures = std::move(figures);
  return outcome;
}

}  // namespace

const SalarySchedule& SalaryScheduleOf(Schedule schedule) {
  return PageScheduleOf(schedule).rates;
}

std::string ShownRate(double rate) {
  return FormatGeneral(Extended80::FromDouble(rate) * Extended80::FromInt64(100));
}

const ResultLines& ZeroResultLines() {
  static const ResultLines lines = {"收入金额：0.00元", "应纳税所得额：0.00元",
                                    "适用税率：0%",     "速算扣除数：0.00元",
                                    "应纳税额：0.00元", "税后收入：0.00元"};
  return lines;
}

TaxOutcome RunTaxCalculation(Schedule schedule, std::string_view typed) {
  const PageSchedule& page = PageScheduleOf(schedule);
  if (page.refusesBlankText && IsBlank(typed)) return InvalidIncome();

  // Brought to whole cents before use: read, written with two decimals, read
  // again. Any failure on the way means the text holds no usable amount.
  Amount income;
  try {
    income = ToAmount(ParseDecimal(FormatCents(ParseDecimal(typed))));
  } catch (const std::exception&) {
    return InvalidIncome();
  }

  if (!(income > page.rates.threshold))
    return Message(TaxOutcome::Kind::TaxFree, page.taxFreeMessage);

  return Result(Figures(page.calculate(income)));
}

}  // namespace feniko
