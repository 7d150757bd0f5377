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
  bool allUsable = true;
  std::string_view line;
  while (input.Next(line)) {
    const auto pairs = separator != '\0' ? TwoDecimalPairs(line, separator) : std::nullopt;
    if (!pairs) {
      if (!ReportRmb(output, line, true, outcome)) allUsable = false;
      continue;
    }
    // The line is at most 16 bytes here and copied as 16; the capital text
    // overwrites what lies behind it.
    constexpr std::size_t kCopied = 16;
    static_assert(LineReader::kReadableAround >= kCopied);
    constexpr std::string_view kOk = "\tok\t";
    char* out =
        output.Reserve(kCopied + kOk.size() + kCapitalTextMaxBytes + kCapitalTextSpareBytes);
    std::memcpy(out, line.data(), kCopied);
    out += line.size();
    std::memcpy(out, kOk.data(), kOk.size());
    out = WriteCapitalText(*pairs, out + kOk.size());
    *out++ = '\n';
    output.Commit(out);
  }
  return allUsable;
}

}  // namespace feniko::cli
