/*
 * Compares an amount written in figures with the same amount written in capital characters.
 * CheckCapital reads the capital text first and then turns the figure into fen, and it ends in one
 * of four kinds: FigureUnusable, TextRefused, Same or Different. Each kind comes with a verdict
 * text. ShownYuan writes fen as yuan using the separator in force.
 */
#include "pages/CapitalCheck.h"

#include <exception>
#include <optional>

#include "convert/CapitalText.h"
#include "numtext/DecimalSeparator.h"
#include "pages/Conversion.h"
#include "pages/ErrorDisplay.h"

namespace feniko {

// The fen are split into whole yuan and two cent digits; for example, 123405 gives "1234", the
// separator, then "0" and "5".
std::string ShownYuan(std::uint64_t fen) {
  const std::uint64_t cents = fen % 100;
  std::string shown = std::to_string(fen / 100);
  shown.append(DecimalSeparator());
  shown.push_back(static_cast<char>('0' + cents / 10));
  shown.push_back(static_cast<char>('0' + cents % 10));
  return shown;
}

std::string ShownCapitalNote(const CapitalNote& note) {
  // note.position counts from zero, so one is added before it is shown.
  return "第 " + std::to_string(note.position + 1) + " 字：" + std::string(note.message());
}

CapitalCheckOutcome CheckCapital(std::string_view figure, std::string_view text) {
  using Kind = CapitalCheckOutcome::Kind;
  CapitalCheckOutcome outcome;
  // The text is read before the figure is checked, so outcome.reading is filled in even when the
  // result is FigureUnusable.
  outcome.reading = ReadCapital(text);
  std::optional<std::uint64_t> fen;
  // ConversionFen can give an empty value or throw; both cases end in FigureUnusable, and a thrown
  // message passes through ErrorDisplayText.
  try {
    fen = ConversionFen(figure);
    if (!fen) outcome.verdict = kInvalidAmountMessage;
  } catch (const std::exception& failure) {
    outcome.verdict = ErrorDisplayText(failure.what());
  }
  if (!fen) {
    outcome.kind = Kind::FigureUnusable;
    return outcome;
  }
  outcome.figureFen = *fen;
  outcome.figureText.assign(CapitalText(*fen).view());
  const CapitalReading& reading = outcome.reading;
  // A refused text is reported through its note, even when the figure is valid.
  if (!reading.accepted) {
    outcome.kind = Kind::TextRefused;
    outcome.verdict = ShownCapitalNote(reading.refusal);
  } else if (reading.fen == *fen) {
    outcome.kind = Kind::Same;
    outcome.verdict = "大小写金额一致：" + ShownYuan(*fen) + " 元";
  } else {
    outcome.kind = Kind::Different;
    // A mismatch shows both amounts, each with its capital form.
    outcome.verdict = "大小写金额不符：小写 " + ShownYuan(*fen) + " 元（" + outcome.figureText +
                      "），大写 " + ShownYuan(reading.fen) + " 元（" + reading.canonical + "）";
  }
  return outcome;
}

}  // namespace feniko
