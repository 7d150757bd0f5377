/*
 * Writes the answers of read and check, either as page lines or as one TSV row per text or pair.
 * ReadCapital and CheckCapital give a reading: the accepted flag, the amount in fen, the
 * converter's canonical text, the findings and a refusal. The helpers here turn that reading into
 * lines through ShownYuan and ShownCapitalNote, or into TAB fields. Each report returns whether
 * the answer was the good one, and that value feeds the exit status.
 */
#include "cli/CapitalReport.h"

#include <initializer_list>
#include <string>

#include "pages/CapitalCheck.h"

namespace feniko::cli {
namespace {

void Line(Output& output, std::string_view text) {
  output.Out(text);
  output.Out("\n");
}

void Findings(Output& output, const CapitalReading& reading) {
  for (const CapitalNote& note : reading.findings) Line(output, ShownCapitalNote(note));
}

// The findings field of --tsv: code@position, comma-separated.
void TsvFindings(Output& output, const CapitalReading& reading) {
  for (std::size_t i = 0; i < reading.findings.size(); ++i) {
    // A comma goes before every finding but the first, giving code@position pairs such as
    // "x@0,y@4". Positions are written as stored, counting from 0.
    if (i > 0) output.Out(",");
    output.Out(reading.findings[i].name());
    output.Out("@");
    output.Out(std::to_string(reading.findings[i].position));
  }
}

// Fields, each after a TAB.
void Tabbed(Output& output, std::initializer_list<std::string_view> fields) {
  for (const std::string_view field : fields) {
    output.Out("\t");
    output.Out(field);
  }
}

void TsvRefusal(Output& output, const CapitalNote& refusal) {
  // The refusal row ends its own line, so callers return right after it without writing findings.
  Tabbed(output, {"refused", refusal.name(), std::to_string(refusal.position), refusal.message()});
  output.Out("\n");
}

}  // namespace

bool ReportRead(Output& output, std::string_view text, bool tsv) {
  const CapitalReading reading = ReadCapital(text);
  if (!tsv) {
    if (!reading.accepted) {
      Line(output, ShownCapitalNote(reading.refusal));
    } else {
      Line(output, ShownYuan(reading.fen));
      Line(output, reading.canonical);
      Findings(output, reading);
    }
    return reading.accepted;
  }
  // Every TSV row starts with the input text exactly as given.
  output.Out(text);
  if (!reading.accepted) {
    TsvRefusal(output, reading.refusal);
    return false;
  }
  // The empty last field puts a TAB after the canonical text, so the findings column is there even
  // when there are no findings.
  Tabbed(output, {"ok", ShownYuan(reading.fen), reading.canonical, ""});
  TsvFindings(output, reading);
  output.Out("\n");
  return true;
}

bool ReportCheck(Output& output, std::string_view figure, std::string_view text, bool tsv) {
  using Kind = CapitalCheckOutcome::Kind;
  const CapitalCheckOutcome outcome = CheckCapital(figure, text);
  const CapitalReading& reading = outcome.reading;
  const bool same = outcome.kind == Kind::Same;
  if (!tsv) {
    Line(output, outcome.verdict);
    // Only Same and Different come with an accepted reading, so only they list findings.
    if (same || outcome.kind == Kind::Different) Findings(output, reading);
    return same;
  }
  output.Out(figure);
  // A TAB is written even when the text is empty, which keeps the columns aligned.
  Tabbed(output, {text});
  switch (outcome.kind) {
    case Kind::Same:
      Tabbed(output, {"same", ShownYuan(reading.fen), reading.canonical, ""});
      break;
    case Kind::Different:
      Tabbed(output, {"different", ShownYuan(outcome.figureFen), outcome.figureText,
                      ShownYuan(reading.fen), reading.canonical, ""});
      break;
    case Kind::FigureUnusable:
      // The unusable and refused rows end their own line and return early, skipping the findings
      // after the switch.
      Tabbed(output, {"unusable", outcome.verdict});
      output.Out("\n");
      return false;
    case Kind::TextRefused:
      TsvRefusal(output, reading.refusal);
      return false;
  }
  // This is reached only for Same and Different; every other case has returned.
  TsvFindings(output, reading);
  output.Out("\n");
  return same;
}

bool ReportCheckLine(Output& output, std::string_view line, bool tsv) {
  const std::size_t tab = line.find('\t');
  // Only the first TAB splits the line, so any later TABs stay in the text; a line with no TAB is
  // all figure.
  if (tab == std::string_view::npos) return ReportCheck(output, line, "", tsv);
  return ReportCheck(output, line.substr(0, tab), line.substr(tab + 1), tsv);
}

}  // namespace feniko::cli
