// feniko-cli run as a separate program: arguments, standard input and
// output, standard error and the exit status. The expected bytes are the
// same on every system.

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/ConsoleOutput.h"
#include "cli/tests/ChildProcess.h"
#include "cli/tests/FenikoCliCommand.h"
#include "cli/tests/FenikoCliFixture.h"
#include "pages/ScheduleTexts.h"

namespace {

namespace fs = std::filesystem;
using feniko::testing_support::CliCase;
using feniko::testing_support::CliCommand;
using feniko::testing_support::CliRun;
using feniko::testing_support::CurrentProcessId;
using feniko::testing_support::FenikoCli;
using feniko::testing_support::FenikoCliRuns;
using feniko::testing_support::InteractiveChild;
using feniko::testing_support::ReadFile;
using feniko::testing_support::RunToEnd;

TEST_P(FenikoCliRuns, WritesWhatThePagesShow) {
  const CliCase& c = GetParam();
  const CliRun run = Run(c.arguments, c.input);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
}

const std::string kSixLines5000 =
    "收入金额：5000 元\n应纳税所得额：1500 元\n适用税率：3%\n速算扣除数：0 元\n应纳税额：45 元\n"
    "税后收入：4955 元\n";

INSTANTIATE_TEST_SUITE_P(
    Arguments, FenikoCliRuns,
    testing::Values(
        CliCase{"Tax5000", {"tax", "5000"}, "", 0, kSixLines5000, ""},
        CliCase{"TaxOld",
                {"tax", "--old", "2500.01"},
                "",
                0,
                "收入金额：2500.01 元\n应纳税所得额：500.01 元\n适用税率：10%\n速算扣除数：25 元\n"
                "应纳税额：25.001 元\n税后收入：2475.009 元\n",
                ""},
        // The tax-free notice counts as an answer; blocks are set apart.
        CliCase{"TaxBlocks",
                {"tax", "5000", "3000"},
                "",
                0,
                kSixLines5000 + "\n收入金额小于等于3500元，不必纳税!\n",
                ""},
        CliCase{"TaxInvalid", {"tax", "abc"}, "", 1, "请输入有效的金额\n", ""},
        CliCase{"TaxCurrentBlank", {"tax", " "}, "", 1, "请输入有效的金额\n", ""},
        CliCase{"TaxTsv",
                {"tax", "--tsv", "5000.02", "abc", "3000"},
                "",
                1,
                "5000.02\tok\t5000.02\t1500.02\t10\t105\t45.0020000000001\t4955.018\n"
                "abc\tmessage\t请输入有效的金额\n"
                "3000\tmessage\t收入金额小于等于3500元，不必纳税!\n",
                ""},
        CliCase{"TaxOldTsv",
                {"tax", "--old", "--tsv", "3000"},
                "",
                0,
                "3000\tok\t3000\t1000\t10\t25\t75\t2925\n",
                ""},
        CliCase{"Rmb", {"rmb", "105.30"}, "", 0, "壹佰零伍元叁角\n", ""},
        CliCase{"RmbNegative", {"rmb", "-5"}, "", 1, "", "'-' is not a valid integer value.\n"},
        CliCase{"RmbBlocks",
                {"rmb", "1", "-5", "0", "2"},
                "",
                1,
                "壹元整\n\n\n\n\n贰元整\n",
                "'-' is not a valid integer value.\n"},
        CliCase{"RmbInvalid", {"rmb", "1e500"}, "", 1, "请检查输入的小写金额是否有效。\n", ""},
        // No full stop after a closing parenthesis.
        CliCase{"RmbTooLarge",
                {"rmb", "1e13"},
                "",
                1,
                "",
                "金额超出转换范围(最大 9999999999999.99 元)\n"},
        CliCase{"RmbBeyondFen", {"rmb", "1e17"}, "", 1, "", "Invalid floating point operation.\n"},
        CliCase{
            "RmbTsv",
            {"rmb", "--tsv", "0", "105.30", "abc", "-5", "1e13"},
            "",
            1,
            "0\tok\t\n105.30\tok\t壹佰零伍元叁角\nabc\tmessage\t请检查输入的小写金额是否有效。\n"
            "-5\terror\t'-' is not a valid integer value.\n"
            "1e13\terror\t金额超出转换范围(最大 9999999999999.99 元)\n",
            ""},
        // Arguments are the typed text: a full-width digit or a capital
        // numeral is refused like any other character outside the grammar.
        CliCase{"UnicodeArguments",
                {"rmb", "--tsv", "５", "壹"},
                "",
                1,
                "５\tmessage\t请检查输入的小写金额是否有效。\n"
                "壹\tmessage\t请检查输入的小写金额是否有效。\n",
                ""},
        CliCase{"AmountAfterDoubleDash",
                {"rmb", "--", "--5"},
                "",
                1,
                "请检查输入的小写金额是否有效。\n",
                ""}),
    [](const testing::TestParamInfo<CliCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    StandardInput, FenikoCliRuns,
    testing::Values(
        CliCase{"Empty", {"rmb"}, "", 0, "", ""},
        // CR LF and LF endings; an empty line is an amount; a last line may lack its LF.
        CliCase{"LineEnds",
                {"rmb", "--tsv"},
                "105.30\r\n0\n\n1\r",
                1,
                "105.30\tok\t壹佰零伍元叁角\n0\tok\t\n\tmessage\t请检查输入的小写金额是否有效。\n"
                "1\r\tmessage\t请检查输入的小写金额是否有效。\n",
                ""},
        CliCase{"LastLineWithoutEnd", {"rmb"}, "10\n0.5", 0, "壹拾元整\n\n伍角\n", ""},
        CliCase{"OnlyOneCrDropped",
                {"tax", "--tsv"},
                "5000\r\r\n",
                1,
                "5000\r\tmessage\t请输入有效的金额\n",
                ""},
        CliCase{"TaxBlocks",
                {"tax"},
                "5000\r\n 3500 \n",
                0,
                kSixLines5000 + "\n收入金额小于等于3500元，不必纳税!\n",
                ""},
        // Input is bytes: a Ctrl-Z is a character of its line, not the end.
        CliCase{"CtrlZInsideALine",
                {"rmb", "--tsv"},
                "1\x1a\n2\n",
                1,
                "1\x1a\tmessage\t请检查输入的小写金额是否有效。\n2\tok\t贰元整\n",
                ""},
        // Arguments win: standard input is not read.
        CliCase{"ArgumentsFirst", {"rmb", "1"}, "2\n", 0, "壹元整\n", ""}),
    [](const testing::TestParamInfo<CliCase>& info) { return std::string(info.param.name); });

TEST_F(FenikoCli, LongLinesAcrossReadBlocks) {
  // A line far longer than one read block, between ordinary ones.
  const std::string padding(200000, ' ');
  const CliRun run = Run({"rmb", "--tsv"}, "1\n" + padding + "2" + padding + "\n3\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "1\tok\t壹元整\n" + padding + "2" + padding + "\tok\t贰元整\n3\tok\t叁元整\n");
}

// Lines from standard input are read in whole words, amounts from the
// arguments one byte at a time; both must answer alike. Amounts of every
// length with two decimals (the common form) and near it, over several read
// blocks so that lines cross the ends of blocks. The arguments go in runs
// short enough for a Windows command line.
TEST_F(FenikoCli, StandardInputAnswersAsTheArguments) {
  std::mt19937_64 random(11);
  constexpr std::string_view kOddBytes = "0123456789.,-+ e";
  constexpr int kRuns = 6, kAmountsPerRun = 1500;
  std::string input;
  CliRun fromArguments;
  fromArguments.status = 0;
  for (int run = 0; run < kRuns; ++run) {
    std::vector<std::string> arguments = {"rmb", "--tsv", "--"};
    for (int i = 0; i < kAmountsPerRun; ++i) {
      std::string digits;
      for (std::size_t k = 1 + random() % 16; k-- > 0;)
        digits.push_back(static_cast<char>('0' + (random() % 3 == 0 ? 0 : random() % 10)));
      const std::size_t yuan = digits.size() > 2 ? digits.size() - 2 : 0;
      std::string amount = digits.substr(0, yuan) + "." + digits.substr(yuan);
      if (random() % 5 == 0)
        amount[random() % amount.size()] = kOddBytes[random() % kOddBytes.size()];
      input.append(amount).append(random() % 2 == 0 ? "\n" : "\r\n");
      arguments.push_back(std::move(amount));
    }
    const CliRun part = Run(arguments, "");
    fromArguments.status = std::max(fromArguments.status, part.status);
    fromArguments.out += part.out;
  }
  const CliRun fromInput = Run({"rmb", "--tsv"}, input);
  EXPECT_EQ(fromInput.status, fromArguments.status);
  EXPECT_EQ(fromInput.out, fromArguments.out);
}

struct UsageCase {
  const char* name;
  std::vector<std::string> arguments;
};

void PrintTo(const UsageCase& c, std::ostream* os) {
  *os << c.name;
}

class FenikoCliUsage : public FenikoCli, public testing::WithParamInterface<UsageCase> {};

TEST_P(FenikoCliUsage, ExitsWithStatus2AndAOneLineHint) {
  const CliRun run = Run(GetParam().arguments, "5000\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  ASSERT_FALSE(run.err.empty());
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_NE(run.err.find("feniko-cli --help"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Table, FenikoCliUsage,
                         testing::Values(UsageCase{"NoCommand", {}},
                                         UsageCase{"UnknownCommand", {"vat"}},
                                         UsageCase{"OldForRmb", {"rmb", "--old", "5"}},
                                         UsageCase{"UnknownOption", {"tax", "--csv", "5"}}),
                         [](const testing::TestParamInfo<UsageCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(FenikoCli, HelpExplainsBothCommands) {
  const CliRun run = Run({"--help"}, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("feniko-cli tax [--old] [--tsv] [AMOUNT...]"), std::string::npos);
  EXPECT_NE(run.out.find("feniko-cli rmb [--tsv] [AMOUNT...]"), std::string::npos);
  // Which wages "current" and "--old" are for, and which wage to give.
  EXPECT_NE(run.out.find("current  threshold 3500 yuan, 3% to 45%, " +
                         feniko::WagePeriodNote(feniko::Schedule::Current)),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("--old    threshold 2000 yuan, 5% to 45%, " +
                         feniko::WagePeriodNote(feniko::Schedule::Previous)),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find(feniko::kIncomeNote), std::string::npos);
  EXPECT_EQ(run.err, "");
}

TEST_F(FenikoCli, VersionIsTheProjectVersion) {
  const CliRun run = Run({"--version"}, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::string("feniko-cli ") + FENIKO_VERSION + "\n");
  EXPECT_EQ(run.err, "");
}

// The run of `kCommaSeparatorArguments` with "," as the decimal separator.
const std::vector<std::string> kCommaSeparatorArguments{"tax", "--tsv", "5000,1", "5000.1"};
void ExpectCommaSeparator(const CliRun& run) {
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "5000,1\tok\t5000,1\t1500,1\t10\t105\t45,01\t4955,09\n"
            "5000.1\tmessage\t请输入有效的金额\n");
}

#if defined(_WIN32)
// The user's regional setting, changed as the Control Panel changes it and
// put back afterwards.
TEST_F(FenikoCli, DecimalSeparatorFollowsTheRegionalSettings) {
  char saved[16] = {};
  ASSERT_GT(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved, sizeof saved), 0);
  ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, ","));
  const CliRun run = Run(kCommaSeparatorArguments, "");
  SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved);
  ExpectCommaSeparator(run);
}
#else
TEST_F(FenikoCli, DecimalSeparatorFollowsTheLocale) {
  const fs::path locales = dir_ / "locales";
  fs::create_directories(locales);
  const std::string build =
      "localedef -i de_DE -f UTF-8 " + (locales / "de_DE.UTF-8").string() + " >/dev/null 2>&1";
  if (std::system(build.c_str()) != 0 && !fs::exists(locales / "de_DE.UTF-8"))
    GTEST_SKIP() << "localedef not available";
  // glibc's newlocale keeps the LOCPATH list it splits; under the leak
  // checker that is reported at exit, though it never happens without LOCPATH.
  const fs::path suppressions = dir_ / "lsan.supp";
  std::ofstream(suppressions) << "leak:__argz_add_sep\n";
  const CliRun run =
      Run(kCommaSeparatorArguments, "",
          {"LOCPATH=" + locales.string(), "LC_ALL=de_DE.UTF-8",
           "LSAN_OPTIONS=print_suppressions=0:suppressions=" + suppressions.string()});
  ExpectCommaSeparator(run);
}
#endif

#if !defined(_WIN32)
// A pseudo-terminal whose input already holds `typed`, as if a person had
// typed it; the test keeps its terminal side open while it lives.
class TypedTerminal {
 public:
  explicit TypedTerminal(std::string_view typed) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    name_ = ptsname(master_);
    terminal_ = open(name_.c_str(), O_RDWR | O_NOCTTY);
    if (terminal_ < 0) return;
    typed_ = write(master_, typed.data(), typed.size()) == static_cast<ssize_t>(typed.size());
  }
  ~TypedTerminal() {
    if (terminal_ >= 0) close(terminal_);
    if (master_ >= 0) close(master_);
  }
  TypedTerminal(const TypedTerminal&) = delete;
  TypedTerminal& operator=(const TypedTerminal&) = delete;

  bool Ready() const { return typed_; }
  const std::string& Name() const { return name_; }

 private:
  int master_ = -1;
  int terminal_ = -1;
  std::string name_;
  bool typed_ = false;
};

// Started on a terminal without amounts, it says on standard error that it
// waits for them and how to end; given amounts, or reading a file or a pipe
// (the StandardInput cases above), it says nothing there.
TEST_F(FenikoCli, SaysOnATerminalThatItReadsAmounts) {
  // Ctrl-D at the start of a line ends a terminal's input.
  TypedTerminal terminal("8000.01\n\x04");
  ASSERT_TRUE(terminal.Ready()) << "no pseudo-terminal";
  const fs::path out = dir_ / "out", err = dir_ / "err";
  EXPECT_EQ(RunToEnd(CliCommand({"rmb", "--tsv"}), terminal.Name(), out, err), 0);
  EXPECT_EQ(ReadFile(out), "8000.01\tok\t捌仟元零壹分\n");
  EXPECT_EQ(ReadFile(err), feniko::cli::kTerminalHint);
  EXPECT_EQ(std::count(feniko::cli::kTerminalHint.begin(), feniko::cli::kTerminalHint.end(), '\n'),
            1);

  TypedTerminal unread("");
  ASSERT_TRUE(unread.Ready()) << "no pseudo-terminal";
  EXPECT_EQ(RunToEnd(CliCommand({"rmb", "1"}), unread.Name(), out, err), 0);
  EXPECT_EQ(ReadFile(out), "壹元整\n");
  EXPECT_EQ(ReadFile(err), "");
}
#endif

// A program that feeds amounts one at a time gets each answer before it sends
// the next: the output is not held back until the input ends.
TEST_F(FenikoCli, AnswersEachLineAsItArrives) {
  InteractiveChild cli(CliCommand({"rmb", "--tsv"}));
  ASSERT_TRUE(cli.Started());
  // A generous wait, so that a broken build fails instead of hanging.
  constexpr int kPatience = 20000;
  ASSERT_TRUE(cli.Write("1\n"));
  EXPECT_EQ(cli.ReadLine(kPatience), "1\tok\t壹元整\n");
  ASSERT_TRUE(cli.Write("2\n"));
  EXPECT_EQ(cli.ReadLine(kPatience), "2\tok\t贰元整\n");
  // The common form of batch work, which has a quicker way of its own.
  ASSERT_TRUE(cli.Write("105.30\n"));
  EXPECT_EQ(cli.ReadLine(kPatience), "105.30\tok\t壹佰零伍元叁角\n");
  // A line that arrives in pieces is answered once, when it is whole.
  ASSERT_TRUE(cli.Write("12"));
  EXPECT_EQ(cli.ReadLine(300), "");
  ASSERT_TRUE(cli.Write("3.45\n"));
  EXPECT_EQ(cli.ReadLine(kPatience), "123.45\tok\t壹佰贰拾叁元肆角伍分\n");
  EXPECT_EQ(cli.Wait(), 0);
}

}  // namespace
