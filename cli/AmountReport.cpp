/*
 * Turns one amount, or a stream of amounts, into what feniko-cli writes for it: either the page's
 * lines or one TSV row per amount. ReportTax and ReportRmb each run the page's calculation for a
 * single amount and send its result, message or failure to Output. The boolean they return feeds
 * the exit status. ReportRmbTsvLines skips the per-line path: it hands whole blocks of input lines
 * to a CapitalTsvWriter, which writes straight into room reserved in Output, and then handles a
 * last line that has no LF on its own.
 */
#include "cli/AmountReport.h"

#include <exception>
#include <string>

#include "pages/CapitalTsv.h"
#include "pages/Conversion.h"
#include "pages/ErrorDisplay.h"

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
  // Only InvalidAmount makes the report false, so any other kind that is not a result (the
  // tax-free notice) still prints its message and returns true.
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
    // The figures are joined by TABs with none in front, so {"8000", "3000"} becomes "8000\t3000".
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
    // In default mode the failure text goes to standard error, not to standard output, so the
    // output holds only answers.
    const std::string shown = ErrorDisplayText(failure.what());
    if (tsv) {
      TsvLine(output, amount, "error", shown);
    } else {
      output.Err(shown + "\n");
    }
    return false;
  }
  // A message outcome is written like a result but makes the report false.
  const bool result = outcome.kind == ConvertOutcome::Kind::Result;
  if (tsv) {
    TsvLine(output, amount, result ? "ok" : "message", outcome.text);
  } else {
    Line(output, outcome.text);
  }
  return result;
}

namespace {

// The TSV of `text` through `writer`, into the output's blocks.
void WriteTsv(Output& output, CapitalTsvWriter& writer, std::string_view text, bool last) {
  // Each pass reserves room for at least a plain line and lets the writer fill up to Limit. It
  // commits what was written and drops the input bytes consumed. The loop goes on while input
  // remains or the writer still holds output it could not fit.
  do {
    char* const out = output.Reserve(CapitalTsvWriter::kRoomForPlainLine);
    const CapitalTsvWriter::Step step = writer.Write(text, last, out, output.Limit());
    output.Commit(step.end);
    text.remove_prefix(step.taken);
  } while (!text.empty() || writer.Pending());
}

}  // namespace

bool ReportRmbTsvLines(Output& output, LineReader& input) {
  CapitalTsvWriter writer;
  do {
    const std::string_view lines = input.WholeLines();
    WriteTsv(output, writer, lines, false);
    // Dropping every whole line empties WholeLines, which ReadMore requires before it moves the
    // unfinished line to the front and reads behind it.
    input.Drop(lines.size());
  } while (input.ReadMore());
  // A last line without LF.
  std::string_view line;
  // After ReadMore has returned false, Next hands out the bytes left without an LF as the last
  // line, and `true` tells the writer that nothing follows.
  if (input.Next(line)) WriteTsv(output, writer, line, true);
  return writer.AllUsable();
}

}  // namespace feniko::cli
