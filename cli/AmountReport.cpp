#include "cli/AmountReport.h"

#include <cstring>
#include <exception>
#include <string>

#include "numtext/DecimalSeparator.h"
#include "pages/Conversion.h"
#include "pages/ErrorDisplay.h"
#include "pages/PlainAmount.h"

namespace feniko::cli {
namespace {

void TsvLine(Output& output, std::string_view amount, std::string_view kind,
             std::string_view text) {
  output.Out(amount);
  output.Out("\t");
  output.Out(kind);
  output.Out("\t");
  output.Out(text);
  output.Out("\n");
}

void Line(Output& output, std::string_view text) {
  output.Out(text);
  output.Out("\n");
}

}  // namespace

bool ReportTax(Output& output, std::string_view amount, Schedule schedule, bool tsv) {
  const TaxOutcome outcome = RunTaxCalculation(schedule, amount);
  const bool usable = outcome.kind != TaxOutcome::Kind::InvalidAmount;
  if (outcome.kind != TaxOutcome::Kind::Result) {
    if (tsv) {
      TsvLine(output, amount, "message", outcome.message);
    } else {
      Line(output, outcome.message);
    }
    return usable;
  }
  if (tsv) {
    std::string figures;
    for (std::size_t i = 0; i < outcome.figures.size(); ++i) {
      if (i > 0) figures.push_back('\t');
      figures.append(outcome.figures[i]);
    }
    TsvLine(output, amount, "ok", figures);
  } else {
    for (const std::string& line : outcome.lines) Line(output, line);
  }
  return usable;
}

bool ReportRmb(Output& output, std::string_view amount, bool tsv, ConvertOutcome& outcome) {
  try {
    RunConversion(amount, outcome);
  } catch (const std::exception& failure) {
    const std::string shown = ErrorDisplayText(failure.what());
    if (tsv) {
      TsvLine(output, amount, "error", shown);
    } else {
      output.Err(shown + "\n");
    }
    return false;
  }
  const bool result = outcome.kind == ConvertOutcome::Kind::Result;
  if (tsv) {
    TsvLine(output, amount, result ? "ok" : "message", outcome.text);
  } else {
    Line(output, outcome.text);
  }
  return result;
}

bool ReportRmbTsvLines(Output& output, LineReader& input, ConvertOutcome& outcome) {
  const char separator = WordwiseSeparator(DecimalSeparator());
  // A line is at most 16 bytes on the quick way and copied as 16; the
  // capital text overwrites what lies behind it.
  constexpr std::size_t kCopied = 16;
  static_assert(LineReader::kReadableAround >= kCopied);
  constexpr std::string_view kOk = "\tok\t";
  constexpr std::size_t kLineRoom =
      kCopied + kOk.size() + kCapitalTextMaxBytes + kCapitalTextSpareBytes;

  bool allUsable = true;
  // The output's place is kept here, in a register, while lines are
  // written; the output is told only before anything else writes to it.
  char* out = nullptr;
  const char* limit = nullptr;
  const auto reserve = [&] {
    out = output.Reserve(kLineRoom);
    limit = output.Limit();
  };
  const auto report = [&](std::string_view line) {
    const auto pairs = separator != '\0' ? TwoDecimalPairs(line, separator) : std::nullopt;
    if (!pairs) {
      output.Commit(out);
      if (!ReportRmb(output, line, true, outcome)) allUsable = false;
      reserve();
      return;
    }
    std::memcpy(out, line.data(), kCopied);
    out += line.size();
    std::memcpy(out, kOk.data(), kOk.size());
    out = WriteCapitalText(*pairs, out + kOk.size());
    *out++ = '\n';
    if (static_cast<std::size_t>(limit - out) < kLineRoom) {
      output.Commit(out);
      reserve();
    }
  };

  reserve();
  for (;;) {
    const std::string_view lines = input.WholeLines();
    const char* next = lines.data();
    const char* const end = next + lines.size();
    // Each LF is found one line ahead of the line being written: the search
    // then runs alongside the work on a line instead of waiting for it (the
    // processor overlaps them; the work per line stays the same).
    const auto newlineFrom = [end](const char* from) {
      return from == end ? nullptr
                         : static_cast<const char*>(
                               std::memchr(from, '\n', static_cast<std::size_t>(end - from)));
    };
    for (const char* newline = newlineFrom(next); newline != nullptr;) {
      const char* const following = newlineFrom(newline + 1);
      report(LineReader::WithoutCr(next, newline));
      next = newline + 1;
      newline = following;
    }
    input.Drop(lines.size());
    output.Commit(out);
    if (!input.ReadMore()) break;
    reserve();
  }
  // A last line without LF.
  std::string_view line;
  if (input.Next(line)) {
    reserve();
    report(line);
    output.Commit(out);
  }
  return allUsable;
}

}  // namespace feniko::cli
