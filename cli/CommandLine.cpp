/*
 * Reads argv into an Invocation, or into a one-line usage error, and builds the --help text. The
 * first argument picks the command. The remaining arguments are scanned once, with options and
 * amounts in any order, until "--" makes every later argument an amount. Every usage error goes
 * through UsageError, which leaves the invocation at its defaults and puts the program name, the
 * message and the hint into usageError. HelpText joins the fixed texts with each schedule's
 * threshold, rate range and wage period, all taken from the engine.
 */
#include "cli/CommandLine.h"

#include "pages/ScheduleTexts.h"
#include "tax/SalaryCore.h"

namespace feniko::cli {
namespace {

constexpr std::string_view kHint = "; try 'feniko-cli --help'";

bool IsHelp(std::string_view argument) {
  return argument == "--help" || argument == "-h";
}

// "  current  threshold 3500 yuan, 3% to 45%, 适用于 2011 年 9 月至 2018 年 9 月的工资。"
std::string ScheduleLine(std::string_view name, Schedule schedule) {
  const RateTableTexts table = RateTable(schedule);
  std::string line = "        ";
  // The name is padded to 9 columns: "current" (7 characters) gets 2 spaces and "--old" (5
  // characters) gets 4, so both descriptions start in the same column.
  line.append(name).append(9 - name.size(), ' ');
  // The rate range comes from the second column of the rate table's first and last rows, for
  // example 3% to 45%.
  line += "threshold " + std::to_string(SalaryScheduleOf(schedule).threshold) + " yuan, " +
          table.rows.front()[1] + " to " + table.rows.back()[1] + ", " + WagePeriodNote(schedule) +
          "\n";
  return line;
}

ParsedCommandLine UsageError(std::string_view what) {
  ParsedCommandLine parsed;
  // A non-empty usageError is what marks the parse as failed; the invocation stays
  // default-constructed.
  parsed.usageError.append("feniko-cli: ").append(what).append(kHint);
  return parsed;
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  // argc is below 2 when only the program name was given.
  if (argc < 2) return UsageError("missing command (tax, rmb, read or check)");
  const std::string_view command = argv[1];
  ParsedCommandLine parsed;
  Invocation& invocation = parsed.invocation;
  // --help, -h and --version count as commands only in first place; later on, only --help and -h
  // are looked at, inside the loop.
  if (IsHelp(command)) {
    invocation.command = Command::Help;
    return parsed;
  }
  if (command == "--version") {
    invocation.command = Command::Version;
    return parsed;
  }
  if (command == "tax") {
    invocation.command = Command::Tax;
  } else if (command == "rmb") {
    invocation.command = Command::Rmb;
  } else if (command == "read") {
    invocation.command = Command::Read;
  } else if (command == "check") {
    invocation.command = Command::Check;
  } else {
    return UsageError("unknown command '" + std::string(command) +
                      "' (expected tax, rmb, read or check)");
  }

  bool optionsEnded = false;
  for (int i = 2; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // Anything not starting with "--" is an amount, except "-h", so "-5" and "-" are amounts.
    // After "--", even "--tsv" is an amount. The views point into argv, whose strings live as long
    // as the program.
    if (optionsEnded || (!argument.starts_with("--") && argument != "-h")) {
      invocation.amounts.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (IsHelp(argument)) {
      // Resetting to a default Invocation makes the command Help and drops the options and amounts
      // gathered so far. Arguments after this one are never looked at, so an unknown option behind
      // --help is no error.
      invocation = Invocation{};
      return parsed;
    } else if (argument == "--tsv") {
      invocation.tsv = true;
    } else if (argument == "--old" && invocation.command == Command::Tax) {
      invocation.schedule = Schedule::Previous;
    } else {
      return UsageError("unknown option '" + std::string(argument) + "' for " +
                        std::string(command));
    }
  }
  // Zero amounts passes this check (0 is even), which leaves check reading its pairs from standard
  // input.
  if (invocation.command == Command::Check && invocation.amounts.size() % 2 != 0)
    return UsageError("check takes a FIGURE and a TEXT, in pairs");
  return parsed;
}

std::string HelpText() {
  // The text is built in order: the usage lines, tax with the two schedule lines and the income
  // note, then the text shared by all commands.
  std::string text = R"(Usage: feniko-cli tax [--old] [--tsv] [AMOUNT...]
       feniko-cli rmb [--tsv] [AMOUNT...]
       feniko-cli read [--tsv] [TEXT...]
       feniko-cli check [--tsv] [FIGURE TEXT...]
       feniko-cli --help | --version

)";
  text += R"(tax   The personal income tax on a monthly wage, as the calculator page shows
      it: income, taxable income, rate, quick deduction, tax and income after
      tax. The current schedule unless --old asks for the previous one:
)";
  text += ScheduleLine("current", Schedule::Current);
  text += ScheduleLine("--old", Schedule::Previous);
  text += R"(      Wages of later months fall under later rules, which feniko-cli does not
      compute. The amount is the wage that the calculator's box takes:
      )";
  text += kIncomeNote;
  text += R"(

rmb   The amount in Chinese capital numerals, as the conversion page writes
      it (105.30 -> 壹佰零伍元叁角); an empty line for an amount of 0 fen.

Each AMOUNT is handled exactly as if typed into the page's box and Enter
pressed (there is no length limit). Without AMOUNT arguments the amounts are
read from standard input, one per line (LF or CR LF), to its end, and each
answer is written as soon as its line is read; on a terminal a line on
standard error says so, and Ctrl-D ends the input (Ctrl-Z then Enter on
Windows). Use -- before amounts that start with --.
The decimal separator is the one of the locale (LC_ALL, LC_NUMERIC, LANG),
on Windows the one of the regional settings; a full stop where that one is a
digit, a sign, e or E, white space or more than one character.

Output (UTF-8): per amount the page's lines, or its message line; a failure
that the program would show in its error box is written to standard error.
The answers for several amounts are separated by one blank line.

--tsv  Exactly one line per amount: the amount as given, a TAB, then
         tax: ok TAB income TAB taxable TAB rate% TAB deduction TAB tax TAB after-tax
              or message TAB the page message
         rmb: ok TAB the capital text (possibly empty), message TAB the page
              message, or error TAB the error text

On Windows the output is the same bytes as elsewhere (UTF-8, lines ending in
LF, also when redirected to a file or a pipe); a console is switched to UTF-8
while the program runs, so that it shows the text. Arguments are read as
typed, in Unicode. Standard input is read as bytes: a Ctrl-Z is a character
of its line, not the end of the input, except that on a console a Ctrl-Z
typed at the start of a line and then Enter ends it; amounts typed into a
console arrive in the console's code page, which is the same for digits,
signs and separators.

Exit status: 0 when every amount gave a result or the tax-free notice, 1 when
any gave the red page message or an error, 2 for a usage error.
)";
  return text;
}

}  // namespace feniko::cli
