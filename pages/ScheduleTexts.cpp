#include "pages/ScheduleTexts.h"

#include "tax/SalaryCore.h"

namespace feniko {
namespace {

std::string Yuan(std::int32_t amount) {
  return std::to_string(amount);
}

// Each title names the schedule its own way, then its number of levels.
std::string_view TitleStart(Schedule schedule) {
  return schedule == Schedule::Current ? "9月 1 日起调整后的个税 " : "现行个税 ";
}

// A half-width space on each side of every amount, none between 元 and 至.
std::string RangeText(const SalarySchedule& rates, std::size_t level) {
  const std::size_t last = rates.levelBounds.size() - 1;
  if (level == 0) return "全月应纳税额不超过 " + Yuan(rates.levelBounds[1]) + " 元";
  std::string text = "全月应纳税额超过 " + Yuan(rates.levelBounds[level]) + " 元";
  if (level < last) text += "至 " + Yuan(rates.levelBounds[level + 1]) + " 元";
  return text;
}

}  // namespace

std::string ThresholdNote(Schedule schedule) {
  return "注：当前起征额为" + Yuan(SalaryScheduleOf(schedule).threshold) + "元。";
}

std::string TaxableIncomeFormula(Schedule schedule) {
  return "应纳税所得额 = 工资薪金所得 - 起征额(" + Yuan(SalaryScheduleOf(schedule).threshold) +
         "元)";
}

std::string WagePeriodNote(Schedule schedule) {
  const MonthSpan& months = SalaryScheduleOf(schedule).wageMonths;
  const auto month = [](int year, int month) {
    return std::to_string(year) + " 年 " + std::to_string(month) + " 月";
  };
  return "适用于 " + month(months.firstYear, months.firstMonth) + "至 " +
         month(months.lastYear, months.lastMonth) + "的工资。";
}

RateTableTexts RateTable(Schedule schedule) {
  const SalarySchedule& rates = SalaryScheduleOf(schedule);
  RateTableTexts table;
  table.title = std::string(TitleStart(schedule)) + std::to_string(rates.levelBounds.size()) +
                " 级超额累进税率一览表";
  // The full-width space in the second head belongs to it.
  table.heads = {"全月应纳税所得额", "税　率(%)", "速算扣除数(元)"};
  for (std::size_t level = 0; level < rates.levelBounds.size(); ++level) {
    table.rows.push_back({RangeText(rates, level), ShownRate(rates.levelRates[level]) + "%",
                          Yuan(rates.levelDeducts[level])});
  }
  return table;
}

}  // namespace feniko
