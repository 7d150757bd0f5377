#pragma once

// What feniko-cli was asked to do, read from its arguments.

#include <string>
#include <string_view>
#include <vector>

#include "pages/TaxCalculation.h"

namespace feniko::cli {

enum class Command { Tax, Rmb, Read, Check, Help, Version };

struct Invocation {
  Command command = Command::Help;
  Schedule schedule = Schedule::Current;  // tax --old: Schedule::Previous
  bool tsv = false;
  // Empty: the amounts come from standard input, one per line. For read the
  // capital texts; for check figure and text by turns.
  std::vector<std::string_view> amounts;
};

// Either the invocation or, for arguments that make no sense, a one-line
// hint for standard error (usage error).
struct ParsedCommandLine {
  Invocation invocation;
  std::string usageError;
};

// feniko-cli tax [--old] [--tsv] [AMOUNT...] | rmb [--tsv] [AMOUNT...] | --help
// | --version | read [--tsv] [TEXT...] | check [--tsv] [FIGURE TEXT...]
// Options may stand anywhere after the command; "--" ends them. Any other
// argument is an amount, so "-5" is the amount -5, while an unknown "--word"
// is a usage error.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

// What feniko-cli --help prints: the commands, the options and the exit
// status, with each schedule's threshold, rates and the months of wages it
// applies to as the engine states them.
std::string HelpText();

}  // namespace feniko::cli
