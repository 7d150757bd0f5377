#pragma once

// The texts of a calculator page and of its rate table that state the
// schedule's figures, written from the schedule itself, so that no front end
// types a threshold, a bound or a rate of its own.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "pages/TaxCalculation.h"

namespace feniko {

// "注：当前起征额为3500元。" (2000 for the previous schedule).
std::string ThresholdNote(Schedule schedule);

// "应纳税所得额 = 工资薪金所得 - 起征额(3500元)".
std::string TaxableIncomeFormula(Schedule schedule);

// "适用于 2011 年 9 月至 2018 年 9 月的工资。" (2008 年 3 月至 2011 年 8 月 for
// the previous schedule), from the months the schedule's table holds.
std::string WagePeriodNote(Schedule schedule);

// What the income box takes: the wage before tax but after the employee's own
// contributions to the social insurances and the housing provident fund, which
// the law of both schedules' years deducted before the threshold.
inline constexpr std::string_view kIncomeNote =
    "收入金额为当月工资、薪金扣除个人缴付的基本养老保险费、基本医疗保险费、失业保险费和住房公积金后"
    "的金额"
    "（税前）。";

inline constexpr std::string_view kTaxFormula = "应纳税额 = 应纳税所得额 x 税率 - 速算扣除数";

inline constexpr std::size_t kRateTableColumns = 3;
using RateTableRow = std::array<std::string, kRateTableColumns>;

// The rate table as the rate-table page shows it: its title, the heads of its
// three columns, and a row per level: the range of the monthly taxable income,
// the rate in percent and the quick deduction in yuan.
//   current, first row: "全月应纳税额不超过 1500 元", "3%", "0"
//   current, last row:  "全月应纳税额超过 80000 元", "45%", "13505"
struct RateTableTexts {
  std::string title;
  std::array<std::string_view, kRateTableColumns> heads;
  std::vector<RateTableRow> rows;
};
RateTableTexts RateTable(Schedule schedule);

}  // namespace feniko
