#pragma once

// The fixed texts of the pages' tabs and controls, as the window shows them.
// The web page is built with the same texts (through the JavaScript module's
// `labels`), so that the two never word a control differently.

#include <array>
#include <string_view>

namespace feniko::labels {

// The tab captions, in the window's order.
inline constexpr std::string_view kTabCalcNew = "计算器(新版)";
inline constexpr std::string_view kTabRateNew = "税率表(新版)";
inline constexpr std::string_view kTabCalcOld = "计算器(旧版)";
inline constexpr std::string_view kTabRateOld = "税率表(旧版)";
inline constexpr std::string_view kTabRmb = "人民币大小写";
inline constexpr std::string_view kTabContact = "联系方式";

// The calculator pages.
inline constexpr std::string_view kTaxTitle = "工资、薪金所得";
inline constexpr std::string_view kIncomeCaption = "收入金额：";
inline constexpr std::string_view kCalculate = "开始计算";
inline constexpr std::string_view kReset = "重置";
inline constexpr std::string_view kResultsCaption = "详细计算结果：";
inline constexpr std::string_view kFormulaCaption = "计算公式：";
inline constexpr std::string_view kRateLink = "查看税率表";
inline constexpr std::string_view kSlogan = "Feniko - 我的个人所得税专家！";

// The conversion page.
inline constexpr std::string_view kRmbTitle = "人民币大小写转换";
inline constexpr std::string_view kLowerCaseCaption = "人民币小写金额：";
inline constexpr std::string_view kEnterHint = "输入完，按回车键，即开始转换了。";
inline constexpr std::string_view kConvert = "开始转换";
inline constexpr std::string_view kClear = "清空重来";
inline constexpr std::string_view kUpperCaseCaption = "人民币大写金额：";
inline constexpr std::string_view kCopy = "复制结果";
// The check of a capital text against a figure, on the conversion page (the
// web page's; the window has none).
inline constexpr std::string_view kCheckTitle = "大小写金额核对";
inline constexpr std::string_view kCheckFigureCaption = "小写金额：";
inline constexpr std::string_view kCheckTextCaption = "大写金额：";
inline constexpr std::string_view kCheckHint = "填好小写和大写金额，按回车键，即开始核对。";
inline constexpr std::string_view kCheck = "开始核对";
inline constexpr std::string_view kCheckFindingsCaption = "大写金额的写法：";
// The title of the box that confirms a copy is the button's caption.
inline constexpr std::string_view kCopied = "大写数字金额已经成功复制到剪贴板上了。";
// The closing blank belongs to the text.
inline constexpr std::string_view kNumerals =
    "中文大写金额数字为壹、贰、叁、肆、伍、陆、柒、捌、玖、拾、佰、仟、万、亿、元、角、分、零、整（"
    "正）。 ";

// Each label under the name that the JavaScript module gives it.
struct NamedLabel {
  std::string_view name;
  std::string_view text;
};
inline constexpr std::array<NamedLabel, 29> kNamedLabels = {{
    {"tabCalcNew", kTabCalcNew},
    {"tabRateNew", kTabRateNew},
    {"tabCalcOld", kTabCalcOld},
    {"tabRateOld", kTabRateOld},
    {"tabRmb", kTabRmb},
    {"tabContact", kTabContact},
    {"taxTitle", kTaxTitle},
    {"incomeCaption", kIncomeCaption},
    {"calculate", kCalculate},
    {"reset", kReset},
    {"resultsCaption", kResultsCaption},
    {"formulaCaption", kFormulaCaption},
    {"rateLink", kRateLink},
    {"slogan", kSlogan},
    {"rmbTitle", kRmbTitle},
    {"lowerCaseCaption", kLowerCaseCaption},
    {"enterHint", kEnterHint},
    {"convert", kConvert},
    {"clear", kClear},
    {"upperCaseCaption", kUpperCaseCaption},
    {"copy", kCopy},
    {"copied", kCopied},
    {"numerals", kNumerals},
    {"checkTitle", kCheckTitle},
    {"checkFigureCaption", kCheckFigureCaption},
    {"checkTextCaption", kCheckTextCaption},
    {"checkHint", kCheckHint},
    {"check", kCheck},
    {"checkFindingsCaption", kCheckFindingsCaption},
}};

}  // namespace feniko::labels
