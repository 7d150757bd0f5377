// feniko-cli read and check, run as a separate program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/tests/FenikoCliFixture.h"

namespace {

using feniko::testing_support::CliCase;
using feniko::testing_support::CliRun;
using feniko::testing_support::FenikoCli;
using feniko::testing_support::FenikoCliRuns;

// Character 11 of "人民币壹仟陆佰捌拾元零叁角贰分" is the 零; the text report counts from 1, while the TSV row of
// the same text writes optionalZero@10, counting from 0.
const std::string kOptionalZeroLine =
    "第 11 字：此处的“零”可写可不写（其前的万位、元位等是零，其后的千位、角位不是零）。\n";

// Each case gives its name, the arguments, standard input, then the expected exit status, standard
// output and standard error; the lambda names each instantiated test after its case. In CheckSame
// the 零 is character 8 because no 人民币 precedes it.
INSTANTIATE_TEST_SUITE_P(
    CapitalTexts, FenikoCliRuns,
    testing::Values(
        CliCase{"ReadCanonical", {"read", "壹佰零伍元叁角"}, "", 0, "105.30\n壹佰零伍元叁角\n", ""},
        CliCase{
            "ReadWithFindings",
            {"read", "人民币壹仟陆佰捌拾元零叁角贰分"},
            "",
            0,
            "1680.32\n壹仟陆佰捌拾元叁角贰分\n第 1 字：金额前写有“人民币”。\n" + kOptionalZeroLine,
            ""},
        // Blocks set apart; one refusal makes the status 1.
        CliCase{"ReadRefused",
                {"read", "壹元整", "壹佰伍角", "伍分"},
                "",
                1,
                "1.00\n壹元整\n\n第 3 字：缺少“元”。\n\n0.05\n伍分\n",
                ""},
        CliCase{"ReadTsv",
                {"read", "--tsv", "人民币壹仟陆佰捌拾元零叁角贰分", "壹佰元整", "一百元整", ""},
                "",
                1,
                "人民币壹仟陆佰捌拾元零叁角贰分\tok\t1680.32\t壹仟陆佰捌拾元叁角贰分\t"
                "currencyPrefix@0,optionalZero@10\n"
                "壹佰元整\tok\t100.00\t壹佰元整\t\n"
                "一百元整\trefused\tforbiddenCharacter\t0\t"
                "大写金额不得使用此字（一、二、三……十、两、念、毛、另、〇、阿拉伯数字等）。\n"
                "\trefused\tempty\t0\t没有大写金额。\n",
                ""},
        // Standard input is read as bytes, CR LF like LF: invalid UTF-8 is a refusal.
        CliCase{"ReadTsvLines",
                {"read", "--tsv"},
                "拾万元整\r\n壹\xFF\n",
                1,
                "拾万元整\tok\t100000.00\t壹拾万元整\tleadingShi@0\n"
                "壹\xFF\trefused\tinvalidUtf8\t1\t文本不是有效的 UTF-8 编码。\n",
                ""},
        CliCase{
            "CheckSame",
            {"check", "1680.32", "壹仟陆佰捌拾元零叁角贰分"},
            "",
            0,
            "大小写金额一致：1680.32 元\n第 8 字：此处的“零”可写可不写（其前的万位、元位等是零，"
            "其后的千位、角位不是零）。\n",
            ""},
        CliCase{"CheckPairs",
                {"check", "1680.32", "壹仟陆佰捌拾元贰角叁分", "abc", "壹元整", "5", "伍元"},
                "",
                1,
                "大小写金额不符：小写 1680.32 元（壹仟陆佰捌拾元叁角贰分），大写 1680.23 "
                "元（壹仟陆佰捌拾元贰角叁分）\n\n请检查输入的小写金额是否有效。\n\n"
                "第 3 字：到“元”为止的金额后须写“整”。\n",
                ""},
        CliCase{"CheckTsvLines",
                {"check", "--tsv"},
                "1680.32\t壹仟陆佰捌拾元叁角贰分\n0.5\t伍角整\r\n2\t叁元整\n-5\t伍元整\n"
                "7\n",
                1,
                "1680.32\t壹仟陆佰捌拾元叁角贰分\tsame\t1680.32\t壹仟陆佰捌拾元叁角贰分\t\n"
                "0.5\t伍角整\tsame\t0.50\t伍角\twholeAfterJiao@2\n"
                "2\t叁元整\tdifferent\t2.00\t贰元整\t3.00\t叁元整\t\n"
                "-5\t伍元整\tunusable\t'-' is not a valid integer value.\n"
                "7\t\trefused\tempty\t0\t没有大写金额。\n",
                ""},
        CliCase{"CheckAllSame",
                {"check", "--tsv", "10", "拾元整"},
                "",
                0,
                "10\t拾元整\tsame\t10.00\t壹拾元整\tleadingShi@0\n",
                ""}),
    [](const testing::TestParamInfo<CliCase>& info) { return std::string(info.param.name); });

// A lone figure without its text is a usage error: status 2, nothing on standard output, and
// standard error points to --help.
TEST_F(FenikoCli, CheckTakesPairs) {
  const CliRun run = Run({"check", "5"}, "");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("feniko-cli --help"), std::string::npos) << run.err;
}

// The help output must carry the usage lines of both read and check and the section on read's exit
// status.
TEST_F(FenikoCli, HelpExplainsReadAndCheck) {
  const CliRun run = Run({"--help"}, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("feniko-cli read [--tsv] [TEXT...]"), std::string::npos);
  EXPECT_NE(run.out.find("feniko-cli check [--tsv] [FIGURE TEXT...]"), std::string::npos);
  EXPECT_NE(run.out.find("Exit status of read"), std::string::npos);
}

// Texts from the arguments and from standard input answer alike: the
// converter's texts and the forms the rules allow, for amounts of every size.
TEST_F(FenikoCli, ReadAnswersStandardInputAsTheArguments) {
  // Both runs are expected to end with status 1, so at least one of these texts is refused.
  const std::vector<std::string> texts = {
      "壹分",
      "伍角整",
      "壹拾元整",
      "拾元整",
      "人民币壹佰圆正",
      "貳萬圓整",
      "陸億元整",
      "壹万亿元整",
      "壹拾万亿元整",
      "壹万零伍亿元整",
      "陆仟柒元",
      "壹佰元零伍分",
      "壹佰元零伍分整",
      "壹亿零壹仟元整",
      "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"};
  // The "--" keeps any text from being taken for an option.
  std::vector<std::string> arguments = {"read", "--tsv", "--"};
  std::string input;
  for (const std::string& text : texts) {
    arguments.push_back(text);
    input += text + "\n";
  }
  // The same texts go once as arguments and once as lines on standard input.
  const CliRun fromArguments = Run(arguments, "");
  const CliRun fromInput = Run({"read", "--tsv"}, input);
  // Status is checked for equality as well as for its value, so a difference between the two paths
  // in whether a text is refused would fail here.
  EXPECT_EQ(fromArguments.status, 1);
  EXPECT_EQ(fromInput.status, fromArguments.status);
  // The outputs are compared byte for byte, so the row order and every field must match.
  EXPECT_EQ(fromInput.out, fromArguments.out);
}

}  // namespace
