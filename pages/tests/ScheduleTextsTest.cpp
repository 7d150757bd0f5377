/*
 * Checks the texts the pages derive from each schedule: the rate table's title, column heads and
 * rows, and the notes on the threshold, the taxable-income formula and the wage months. Each text
 * is compared with a fixed expected string.
 */
#include "pages/ScheduleTexts.h"

#include <gtest/gtest.h>

#include <vector>

namespace feniko {
namespace {

// The rate tables as the window's pictures show them.
const std::vector<RateTableRow> kCurrentRows = {
    {"全月应纳税额不超过 1500 元", "3%", "0"},
    {"全月应纳税额超过 1500 元至 4500 元", "10%", "105"},
    {"全月应纳税额超过 4500 元至 9000 元", "20%", "555"},
    {"全月应纳税额超过 9000 元至 35000 元", "25%", "1005"},
    {"全月应纳税额超过 35000 元至 55000 元", "30%", "2755"},
    {"全月应纳税额超过 55000 元至 80000 元", "35%", "5505"},
    {"全月应纳税额超过 80000 元", "45%", "13505"},
};
// The quick deductions grow by each lower bound times the rise in rate: 25 = 500 × 5%, 125 = 25 +
// 2000 × 5%, 375 = 125 + 5000 × 5%.
const std::vector<RateTableRow> kPreviousRows = {
    {"全月应纳税额不超过 500 元", "5%", "0"},
    {"全月应纳税额超过 500 元至 2000 元", "10%", "25"},
    {"全月应纳税额超过 2000 元至 5000 元", "15%", "125"},
    {"全月应纳税额超过 5000 元至 20000 元", "20%", "375"},
    {"全月应纳税额超过 20000 元至 40000 元", "25%", "1375"},
    {"全月应纳税额超过 40000 元至 60000 元", "30%", "3375"},
    {"全月应纳税额超过 60000 元至 80000 元", "35%", "6375"},
    {"全月应纳税额超过 80000 元至 100000 元", "40%", "10375"},
    {"全月应纳税额超过 100000 元", "45%", "15375"},
};

// The rows are compared whole, so band wording, the rate with its percent sign and the bare
// deduction must all match.
TEST(RateTable, WritesTheTablesOfThePicturesFromTheSchedules) {
  const RateTableTexts current = RateTable(Schedule::Current);
  EXPECT_EQ(current.title, "9月 1 日起调整后的个税 7 级超额累进税率一览表");
  EXPECT_EQ(current.rows, kCurrentRows);
  const RateTableTexts previous = RateTable(Schedule::Previous);
  EXPECT_EQ(previous.title, "现行个税 9 级超额累进税率一览表");
  EXPECT_EQ(previous.rows, kPreviousRows);
  // The three column heads are the same for both schedules.
  for (const RateTableTexts* table : {&current, &previous}) {
    EXPECT_EQ(table->heads[0], "全月应纳税所得额");
    EXPECT_EQ(table->heads[1], "税　率(%)");
    EXPECT_EQ(table->heads[2], "速算扣除数(元)");
  }
}

// The threshold appears both in the note and in the formula, with no space before 元.
TEST(ScheduleTexts, StateEachSchedulesThreshold) {
  EXPECT_EQ(ThresholdNote(Schedule::Current), "注：当前起征额为3500元。");
  EXPECT_EQ(ThresholdNote(Schedule::Previous), "注：当前起征额为2000元。");
  EXPECT_EQ(TaxableIncomeFormula(Schedule::Current),
            "应纳税所得额 = 工资薪金所得 - 起征额(3500元)");
  EXPECT_EQ(TaxableIncomeFormula(Schedule::Previous),
            "应纳税所得额 = 工资薪金所得 - 起征额(2000元)");
}

TEST(ScheduleTexts, StateEachSchedulesWageMonths) {
  EXPECT_EQ(WagePeriodNote(Schedule::Current), "适用于 2011 年 9 月至 2018 年 9 月的工资。");
  EXPECT_EQ(WagePeriodNote(Schedule::Previous), "适用于 2008 年 3 月至 2011 年 8 月的工资。");
}

}  // namespace
}  // namespace feniko
