// feniko-cli: the calculator pages and the conversion page of Feniko for
// scripts and batch work. Each amount is handled exactly as if typed into
// the page's box and Enter pressed.

#include <cstdio>
#include <string>
#include <string_view>

#include "cli/AmountReport.h"
#include "cli/CapitalReport.h"
#include "cli/CommandLine.h"
#include "cli/ConsoleOutput.h"
#include "cli/LineReader.h"
#include "cli/Output.h"
#include "platform/RegionalSettings.h"

#if defined(_WIN32)
#include <vector>

#include "cli/Utf8Arguments.h"
#endif

namespace {

using namespace feniko;
using namespace feniko::cli;

// Exit statuses: 0 when every amount was usable, 1 when any was refused or standard output failed,
// 2 for a usage error found before any work.
constexpr int kAllUsable = 0;
constexpr int kSomeRefused = 1;
constexpr int kUsageError = 2;

// One invocation's work: sends each amount to the report of its command, owns the gathered output,
// counts answers so that text blocks can be set apart, and remembers whether any answer was
// refused.
class Run {
 public:
  explicit Run(const Invocation& invocation) : invocation_(invocation) {}

  void Amount(std::string_view amount) {
    // In text mode a blank line goes between answers but not before the first; TSV rows follow one
    // another directly.
    if (!invocation_.tsv && count_ > 0) output_.Out("\n");
    ++count_;
    bool usable;
    switch (invocation_.command) {
      case Command::Tax:
        usable = ReportTax(output_, amount, invocation_.schedule, invocation_.tsv);
        break;
      case Command::Read:
        usable = ReportRead(output_, amount, invocation_.tsv);
        break;
      case Command::Check:
        usable = ReportCheckLine(output_, amount, invocation_.tsv);
        break;
      default:
        // Main returns before building a Run for Help and Version, so this branch serves rmb; the
        // same rmbOutcome_ is handed to every rmb report of the run.
        usable = ReportRmb(output_, amount, invocation_.tsv, rmbOutcome_);
    }
    if (!usable) allUsable_ = false;
  }

  // check FIGURE TEXT from the arguments.
  void Pair(std::string_view figure, std::string_view text) {
    if (!invocation_.tsv && count_ > 0) output_.Out("\n");
    ++count_;
    if (!ReportCheck(output_, figure, text, invocation_.tsv)) allUsable_ = false;
  }

  // The amounts read by LineReader, to its end.
  void Lines(LineReader& input) {
    // rmb with --tsv reading standard input hands the whole reader to ReportRmbTsvLines; every
    // other command takes the lines one at a time through Amount.
    if (invocation_.command == Command::Rmb && invocation_.tsv) {
      if (!ReportRmbTsvLines(output_, input)) allUsable_ = false;
      return;
    }
    std::string_view line;
    while (input.Next(line)) Amount(line);
  }

  int Finish() {
    // Flush comes before Good, so a failure on the last block's write is caught as well.
    output_.Flush();
    if (!output_.Good()) {
      output_.Err("feniko-cli: could not write the output\n");
      return kSomeRefused;
    }
    return allUsable_ ? kAllUsable : kSomeRefused;
  }

  Output& output() { return output_; }

 private:
  // Held by reference: the Invocation lives in Main's ParsedCommandLine, which outlives the Run.
  const Invocation& invocation_;
  Output output_;
  ConvertOutcome rmbOutcome_;
  long long count_ = 0;
  bool allUsable_ = true;
};

int Main(int argc, const char* const* argv) {
  // Constructed first, so it lasts for everything Main writes.
  const ConsoleOutput console;
  const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
  // A usage error writes only to standard error and returns 2, with nothing on standard output.
  if (!parsed.usageError.empty()) {
    std::fprintf(stderr, "%s\n", parsed.usageError.c_str());
    return kUsageError;
  }
  const Invocation& invocation = parsed.invocation;
  if (invocation.command == Command::Help) {
    const std::string help = HelpText();
    std::fwrite(help.data(), 1, help.size(), stdout);
    std::fwrite(kCapitalHelp.data(), 1, kCapitalHelp.size(), stdout);
    return kAllUsable;
  }
  if (invocation.command == Command::Version) {
    std::printf("feniko-cli %s\n", FENIKO_VERSION);
    return kAllUsable;
  }

  // Done once, after help and version are answered and before the first amount is handled.
  platform::RefreshDecimalSeparator();

  Run run(invocation);
  const auto& amounts = invocation.amounts;
  if (invocation.command == Command::Check && !amounts.empty()) {
    // Arguments go two at a time, figure then text; the bound i + 1 < size never reads past the
    // last argument.
    for (std::size_t i = 0; i + 1 < amounts.size(); i += 2) run.Pair(amounts[i], amounts[i + 1]);
  } else if (!amounts.empty()) {
    for (const std::string_view amount : amounts) run.Amount(amount);
  } else {
    // Someone who started it on a terminal without an amount would otherwise
    // face a silent wait.
    if (StandardInputIsTerminal()) {
      std::fwrite(kTerminalHint.data(), 1, kTerminalHint.size(), stderr);
    }
    // The callback flushes what Run has gathered; per Flush's comment, this is what lets a program
    // feeding lines one by one see each answer.
    LineReader input(0, [&run] { run.output().Flush(); });
    run.Lines(input);
  }
  return run.Finish();
}

}  // namespace

#if defined(_WIN32)
// The arguments as typed (UTF-16), not as the ANSI code page would spell them.
int wmain(int argc, wchar_t** argv) {
  // The strings stay alive in `arguments` for the whole call to Main, since the pointers point
  // into them; the final nullptr gives argv[argc] == nullptr as in main.
  const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  pointers.push_back(nullptr);
  return Main(argc, pointers.data());
}
#else
int main(int argc, char** argv) {
  return Main(argc, argv);
}
#endif
