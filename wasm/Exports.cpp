// The functions the JavaScript module calls. Texts cross through buffers in
// the module's memory, not as strings: JavaScript writes the typed text as
// UTF-8 into the input buffer, and reads the answer as UTF-16 code units from
// the output buffer, which becomes a string without decoding. A call returns
// the answer's length and kind packed into one number.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/DecimalSeparator.h"
#include "numtext/Utf8.h"
#include "pages/Conversion.h"
#include "pages/ErrorDisplay.h"
#include "pages/PageLabels.h"
#include "pages/ScheduleTexts.h"
#include "pages/TaxCalculation.h"
#include "tax/USalary.h"
#include "tax/USalaryOld.h"
#include "wasm/CapitalTsv.h"
#include "wasm/PlainCapital.h"
#include "wasm/Utf16.h"

namespace {

using namespace feniko;
using feniko::wasm::PutUtf16;

// Readable bytes in front of the input, for the quick reading of plain amounts.
constexpr std::size_t kInputFront = 16;
// Room in the output beyond the length of the input: the longest text the
// pages write themselves (the six lines, six figures and a message).
constexpr std::size_t kOutputSpare = 1024;

struct Buffers {
  std::vector<char> input = std::vector<char>(kInputFront + 4096 + kInputFront);
  std::vector<char16_t> output = std::vector<char16_t>(4096 + kOutputSpare);
  std::vector<std::uint32_t> table;
  ConvertOutcome outcome;
  wasm::CapitalTsv tsv;
  std::string_view tsvOutput;
};
Buffers& buffers() {
  static Buffers instance;
  return instance;
}

std::string_view Input(std::uint32_t bytes) {
  return {buffers().input.data() + kInputFront, bytes};
}

enum CapitalKind : std::uint32_t { kResult = 0, kInvalid = 1, kError = 2 };

// The page's general way, for an amount that is not plain.
CapitalKind PutGeneralCapital(std::string_view typed, ConvertOutcome& outcome, char16_t*& out) {
  try {
    RunConversion(typed, outcome);
  } catch (const std::exception& failure) {
    out = PutUtf16(ErrorDisplayText(failure.what()), out);
    return kError;
  }
  out = PutUtf16(outcome.text, out);
  return outcome.kind == ConvertOutcome::Kind::Result ? kResult : kInvalid;
}

// The capital text, the page message or the general error's text of one
// amount at `out`; returns its kind and moves `out` behind it. `typed` has
// 16 readable bytes in front of it; `separator` is WordwiseSeparator's.
CapitalKind PutCapital(std::string_view typed, char separator, ConvertOutcome& outcome,
                       char16_t*& out) {
  if (const auto pairs = wasm::PlainFieldPairs(typed, separator)) {
    char text[kCapitalTextMaxBytes + kCapitalTextSpareBytes];
    out = wasm::PutThreeByteUtf16(text, WriteCapitalText(*pairs, text), out);
    return kResult;
  }
  return PutGeneralCapital(typed, outcome, out);
}

char Separator() {
  return WordwiseSeparator(DecimalSeparator());
}

std::uint32_t Packed(std::uint32_t units, std::uint32_t low, int lowBits) {
  return units << lowBits | low;
}

void AppendScheduleJson(std::string& json, const SalarySchedule& schedule) {
  json.append("{\"threshold\":").append(std::to_string(schedule.threshold)).append(",\"levels\":[");
  for (std::size_t k = 0; k < schedule.levelBounds.size(); ++k) {
    if (k > 0) json.push_back(',');
    const bool last = k + 1 == schedule.levelBounds.size();
    json.append("{\"upTo\":")
        .append(last ? "null" : std::to_string(schedule.levelBounds[k + 1]))
        .append(",\"rate\":")
        .append(ShownRate(schedule.levelRates[k]))
        .append(",\"quickDeduction\":")
        .append(std::to_string(schedule.levelDeducts[k]))
        .append("}");
  }
  json.append("]}");
}

// A JSON string of one of the pages' own texts, which hold no quotation
// mark, backslash or control character.
void AppendJsonText(std::string& json, std::string_view text) {
  json.append("\"").append(text).append("\"");
}

template <typename Texts>
void AppendJsonTexts(std::string& json, const Texts& texts) {
  json.push_back('[');
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) json.push_back(',');
    AppendJsonText(json, texts[i]);
  }
  json.push_back(']');
}

void AppendScheduleTextsJson(std::string& json, Schedule schedule) {
  const RateTableTexts table = RateTable(schedule);
  json.append("{\"thresholdNote\":");
  AppendJsonText(json, ThresholdNote(schedule));
  json.append(",\"taxableIncomeFormula\":");
  AppendJsonText(json, TaxableIncomeFormula(schedule));
  json.append(",\"wagePeriod\":");
  AppendJsonText(json, WagePeriodNote(schedule));
  json.append(",\"incomeNote\":");
  AppendJsonText(json, kIncomeNote);
  json.append(",\"taxFormula\":");
  AppendJsonText(json, kTaxFormula);
  json.append(",\"rateTable\":{\"title\":");
  AppendJsonText(json, table.title);
  json.append(",\"heads\":");
  AppendJsonTexts(json, table.heads);
  json.append(",\"rows\":[");
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    if (i > 0) json.push_back(',');
    AppendJsonTexts(json, table.rows[i]);
  }
  json.append("]}}");
}

}  // namespace

extern "C" {

// Makes room for `inputBytes` of input and returns where it goes; the
// output then has room for the answer of one call on it.
EMSCRIPTEN_KEEPALIVE char* feniko_reserve(std::uint32_t inputBytes) {
  Buffers& b = buffers();
  if (b.input.size() < kInputFront + inputBytes + kInputFront) {
    b.input.resize(kInputFront + inputBytes + kInputFront);
  }
  if (b.output.size() < inputBytes + kOutputSpare) b.output.resize(inputBytes + kOutputSpare);
  return b.input.data() + kInputFront;
}

EMSCRIPTEN_KEEPALIVE char16_t* feniko_output() {
  return buffers().output.data();
}

// Returns the text's length in code units << 2 | its kind (0 the capital
// text, 1 the page message, 2 the general error's text).
EMSCRIPTEN_KEEPALIVE std::uint32_t feniko_to_capital(std::uint32_t bytes) {
  Buffers& b = buffers();
  char16_t* out = b.output.data();
  const CapitalKind kind = PutCapital(Input(bytes), Separator(), b.outcome, out);
  return Packed(static_cast<std::uint32_t>(out - b.output.data()), kind, 2);
}

// The table for a batch of `count` amounts, returned for JavaScript to fill
// with the end of each amount in the input, in bytes.
EMSCRIPTEN_KEEPALIVE std::uint32_t* feniko_batch_table(std::uint32_t count) {
  buffers().table.resize(count);
  return buffers().table.data();
}

// The amounts lie one after another in the input, entry i of the table their
// end; entry i becomes the end of answer i in the output << 2 | its kind.
// Returns the output's address, which the batch may have moved.
EMSCRIPTEN_KEEPALIVE char16_t* feniko_to_capital_batch(std::uint32_t count) {
  Buffers& b = buffers();
  const char* input = b.input.data() + kInputFront;
  const std::uint32_t inputBytes = count == 0 ? 0 : b.table[count - 1];
  // Each answer is at most its amount plus a short text.
  const std::size_t room = inputBytes + std::size_t{count} * 128 + kOutputSpare;
  if (b.output.size() < room) b.output.resize(room);
  char16_t* const start = b.output.data();
  char16_t* out = start;
  const char separator = Separator();
  std::uint32_t from = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t to = b.table[i];
    const CapitalKind kind = PutCapital({input + from, to - from}, separator, b.outcome, out);
    b.table[i] = Packed(static_cast<std::uint32_t>(out - start), kind, 2);
    from = to;
  }
  return start;
}

// The tax page: the six lines, the six figures and the message, each ended by
// U+0000. Returns their length << 4 | selects the income << 3 | blue << 2 |
// the kind (0 result, 1 the page message, 2 tax-free).
EMSCRIPTEN_KEEPALIVE std::uint32_t feniko_calculate_tax(std::uint32_t bytes,
                                                        std::uint32_t previous) {
  const TaxOutcome outcome =
      RunTaxCalculation(previous != 0 ? Schedule::Previous : Schedule::Current, Input(bytes));
  char16_t* const start = buffers().output.data();
  char16_t* out = start;
  const auto put = [&out](std::string_view text) {
    out = PutUtf16(text, out);
    *out++ = u'\0';
  };
  for (const std::string& line : outcome.lines) put(line);
  for (const std::string& figure : outcome.figures) put(figure);
  put(outcome.message);
  const std::uint32_t kind = outcome.kind == TaxOutcome::Kind::Result          ? 0
                             : outcome.kind == TaxOutcome::Kind::InvalidAmount ? 1
                                                                               : 2;
  const std::uint32_t blue = outcome.Colour() == MessageColour::Blue ? 1 : 0;
  const std::uint32_t selects = outcome.SelectsIncome() ? 1 : 0;
  return Packed(static_cast<std::uint32_t>(out - start), selects << 3 | blue << 2 | kind, 4);
}

// Sets the decimal separator to the input, unless it is one character that
// reading would take for part of a number ("1", "-", "e", " ", a control
// character): that one is refused and the separator in force stays. Any
// other text that is not one character gives ".", as a regional setting
// that names no character does. Returns the length of the separator now in
// force (written to the output) << 1 | whether the input was refused.
EMSCRIPTEN_KEEPALIVE std::uint32_t feniko_set_decimal_separator(std::uint32_t bytes) {
  const std::string_view text = Input(bytes);
  const bool oneCharacter = !text.empty() && Utf8SequenceLength(text) == text.size();
  const bool refused = oneCharacter && !IsUsableDecimalSeparator(text);
  const std::string_view now = refused ? DecimalSeparator() : SetDecimalSeparator(text);
  char16_t* const start = buffers().output.data();
  return Packed(static_cast<std::uint32_t>(PutUtf16(now, start) - start), refused ? 1 : 0, 1);
}

// The fixed texts of the pages' tabs and controls, and the application's
// title, as one JSON object in the output; returns its length.
EMSCRIPTEN_KEEPALIVE std::uint32_t feniko_labels() {
  std::string json = "{\"applicationTitle\":";
  AppendJsonText(json, kApplicationTitle);
  for (const labels::NamedLabel& label : labels::kNamedLabels) {
    json.push_back(',');
    AppendJsonText(json, label.name);
    json.push_back(':');
    AppendJsonText(json, label.text);
  }
  json.push_back('}');
  return static_cast<std::uint32_t>(PutUtf16(json, buffers().output.data()) -
                                    buffers().output.data());
}

// The texts of both schedules' calculator pages and rate tables that state
// their figures, as JSON in the output; returns its length.
EMSCRIPTEN_KEEPALIVE std::uint32_t feniko_schedule_texts() {
  std::string json = "{\"current\":";
  AppendScheduleTextsJson(json, Schedule::Current);
  json.append(",\"previous\":");
  AppendScheduleTextsJson(json, Schedule::Previous);
  json.push_back('}');
  return static_cast<std::uint32_t>(PutUtf16(json, buffers().output.data()) -
                                    buffers().output.data());
}

// Both schedules as JSON in the output; returns its length.
EMSCRIPTEN_KEEPALIVE std::uint32_t feniko_schedules() {
  std::string json = "{\"current\":";
  AppendScheduleJson(json, kSalarySchedule);
  json.append(",\"previous\":");
  AppendScheduleJson(json, kSalaryOldSchedule);
  json.push_back('}');
  return static_cast<std::uint32_t>(PutUtf16(json, buffers().output.data()) -
                                    buffers().output.data());
}

// The TSV of the input's lines, UTF-8, at feniko_tsv_output(); returns its
// length in bytes.
EMSCRIPTEN_KEEPALIVE std::uint32_t feniko_capital_tsv(std::uint32_t bytes) {
  Buffers& b = buffers();
  b.tsvOutput = b.tsv.Write(Input(bytes));
  return static_cast<std::uint32_t>(b.tsvOutput.size());
}

EMSCRIPTEN_KEEPALIVE const char* feniko_tsv_output() {
  return buffers().tsvOutput.data();
}

}  // extern "C"
