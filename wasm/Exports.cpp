// The functions the JavaScript module calls. Texts cross through buffers in
// the module's memory, not as strings: JavaScript writes the typed text as
// UTF-8 into the input buffer, and reads the answer as UTF-16 code units from
// the output buffer, which becomes a string without decoding. A call returns
// the answer's length and kind packed into one number.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/DecimalSeparator.h"
#include "numtext/Utf8.h"
#include "pages/CapitalCheck.h"
#include "pages/CapitalTsv.h"
#include "pages/Conversion.h"
#include "pages/ErrorDisplay.h"
#include "pages/PageLabels.h"
#include "pages/PlainAmount.h"
#include "pages/ScheduleTexts.h"
#include "pages/TaxCalculation.h"
#include "tax/USalary.h"
#include "tax/USalaryOld.h"
#include "wasm/Contract.h"
#include "wasm/JsonWriter.h"
#include "wasm/Utf16.h"

namespace {

using namespace feniko;
using feniko::wasm::JsonWriter;
using feniko::wasm::PutUtf16;
namespace contract = feniko::wasm::contract;

// Room in the output beyond the longest answer of one amount: the longest
// text the pages write themselves (the six lines, six figures and a message).
constexpr std::size_t kOutputSpare = 1024;
// The TSV goes out in pieces of this many bytes.
constexpr std::size_t kTsvPiece = std::size_t{1} << 18;
// Inputs up to this size keep their buffer from one call to the next; a
// larger one is given back once its call is over.
constexpr std::size_t kKeptInput = std::size_t{1} << 22;
constexpr std::size_t kFirstInput = 4096;

// A buffer of `size` bytes or units with kReadableAroundLine readable ones
// in front and behind.
template <typename Unit>
class Padded {
 public:
  Unit* data() { return units_.data() + kReadableAroundLine; }
  std::size_t size() const { return units_.size() - 2 * kReadableAroundLine; }
  // Makes room for `size`; gives back a large buffer when `size` is small.
  // Throws std::bad_alloc.
  void Fit(std::size_t size) {
    if (size > this->size() || (this->size() > kKeptInput && size <= kKeptInput)) {
      std::vector<Unit>(std::max(size, kFirstInput) + 2 * kReadableAroundLine).swap(units_);
    }
  }

 private:
  std::vector<Unit> units_ = std::vector<Unit>(kFirstInput + 2 * kReadableAroundLine);
};

struct Buffers {
  Padded<char> input;
  std::vector<char16_t> output = std::vector<char16_t>(4096 + kOutputSpare);
  std::vector<std::uint32_t> table;
  ConvertOutcome outcome;
  // The TSV has buffers of its own: its caller's `write` may call the others
  // between two pieces.
  Padded<char> tsvInput;
  std::string_view tsvRest;
  bool tsvLast = false;
  CapitalTsvWriter tsv;
  std::vector<char> tsvOutput = std::vector<char>(kTsvPiece);
};
Buffers& buffers() {
  static Buffers instance;
  return instance;
}

// Room for `bytes` in `input`, or null when the memory is exhausted.
char* Reserve(Padded<char>& input, std::size_t bytes) {
  try {
    input.Fit(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return input.data();
}

std::string_view Input(std::uint32_t bytes) {
  return {buffers().input.data(), bytes};
}

// Room for `units` in the output (growing it moves it).
char16_t* OutputFor(std::size_t units) {
  std::vector<char16_t>& output = buffers().output;
  if (output.size() < units + kOutputSpare) output.resize(units + kOutputSpare);
  return output.data();
}

using contract::CapitalKind;
using contract::Packed;

// The page's general way, for an amount that is not plain.
CapitalKind PutGeneralCapital(std::string_view typed, ConvertOutcome& outcome, char16_t*& out) {
  std::string shown;
  try {
    RunConversion(typed, outcome);
  } catch (const std::bad_alloc&) {
    return contract::kCapitalNoMemory;
  } catch (const std::exception& failure) {
    shown = ErrorDisplayText(failure.what());
    out = PutUtf16(shown, out);
    return contract::kCapitalError;
  }
  out = PutUtf16(outcome.text, out);
  return outcome.kind == ConvertOutcome::Kind::Result ? contract::kCapitalResult
                                                      : contract::kCapitalInvalid;
}

// The capital text, the page message or the general error's text of one
// amount at `out`; returns its kind and moves `out` behind it. `typed` has
// kReadableAroundLine readable bytes in front of it; `wordwise` is
// WordwiseSeparator's.
CapitalKind PutCapital(std::string_view typed, char wordwise, ConvertOutcome& outcome,
                       char16_t*& out) {
  if (const auto pairs = PlainAmountPairs(typed, wordwise, DecimalSeparator())) {
    char text[kCapitalTextMaxBytes + kCapitalTextSpareBytes];
    out = wasm::PutThreeByteUtf16(text, WriteCapitalText(*pairs, text), out);
    return contract::kCapitalResult;
  }
  return PutGeneralCapital(typed, outcome, out);
}

char Separator() {
  return WordwiseSeparator(DecimalSeparator());
}

void WriteSchedule(JsonWriter& json, const SalarySchedule& schedule) {
  json.BeginObject().Key("threshold").Integer(schedule.threshold).Key("levels").BeginArray();
  for (std::size_t k = 0; k < schedule.levelBounds.size(); ++k) {
    json.BeginObject().Key("upTo");
    if (k + 1 == schedule.levelBounds.size()) {
      json.Null();
    } else {
      json.Integer(schedule.levelBounds[k + 1]);
    }
    json.Key("rate").Number(ShownRate(schedule.levelRates[k]));
    json.Key("quickDeduction").Integer(schedule.levelDeducts[k]).EndObject();
  }
  json.EndArray().EndObject();
}

void WriteScheduleTexts(JsonWriter& json, Schedule schedule) {
  const RateTableTexts table = RateTable(schedule);
  json.BeginObject()
      .Key("thresholdNote")
      .String(ThresholdNote(schedule))
      .Key("taxableIncomeFormula")
      .String(TaxableIncomeFormula(schedule))
      .Key("wagePeriod")
      .String(WagePeriodNote(schedule))
      .Key("incomeNote")
      .String(kIncomeNote)
      .Key("taxFormula")
      .String(kTaxFormula);
  json.Key("rateTable").BeginObject().Key("title").String(table.title);
  json.Key("heads").Strings(table.heads).Key("rows").BeginArray();
  for (const auto& row : table.rows) json.Strings(row);
  json.EndArray().EndObject().EndObject();
}

void WriteCapitalCodes(JsonWriter& json) {
  json.BeginArray();
  for (const CapitalCodeText& code : kCapitalCodes) {
    json.BeginObject()
        .Key("name")
        .String(code.name)
        .Key("message")
        .String(code.message)
        .Key("refusal")
        .Bool(IsCapitalRefusal(code.code))
        .EndObject();
  }
  json.EndArray();
}

// The texts of an answer, each ended by U+0000 (no text of the engine holds
// one), written straight into the output.
class AnswerTexts {
 public:
  // Room for `units` more than the texts given to Text.
  explicit AnswerTexts(std::size_t units) : start_(OutputFor(units)), out_(start_) {}
  void Text(std::string_view text) {
    out_ = PutUtf16(text, out_);
    *out_++ = u'\0';
  }
  void Number(std::uint64_t value) {
    char digits[20];
    char* const end = digits + sizeof digits;
    char* at = end;
    do {
      *--at = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    Text({at, static_cast<std::size_t>(end - at)});
  }
  std::uint32_t Length() const { return static_cast<std::uint32_t>(out_ - start_); }

 private:
  char16_t* start_;
  char16_t* out_;
};

// The room a reading's texts take, at most: the numbers, the texts and the
// lines of the notes.
std::size_t ReadingUnits(const CapitalReading& reading) {
  constexpr std::size_t kNoteUnits = 3 * 24 + 256;
  return 3 * 24 + reading.canonical.size() + (reading.findings.size() + 1) * kNoteUnits;
}

void PutNote(AnswerTexts& texts, const CapitalNote& note) {
  texts.Number(static_cast<unsigned>(note.code));
  texts.Number(note.position);
  texts.Text(ShownCapitalNote(note));
}

// The texts of a reading as Contract.h says; returns its kind.
contract::ReadingKind PutReading(AnswerTexts& texts, const CapitalReading& reading) {
  if (!reading.accepted) {
    PutNote(texts, reading.refusal);
    return contract::kReadingRefused;
  }
  texts.Number(reading.fen);
  texts.Text(ShownYuan(reading.fen));
  texts.Text(reading.canonical);
  for (const CapitalNote& finding : reading.findings) PutNote(texts, finding);
  return contract::kReadingAccepted;
}

contract::CheckKind CheckKindOf(CapitalCheckOutcome::Kind kind) {
  using Kind = CapitalCheckOutcome::Kind;
  switch (kind) {
    case Kind::Same:
      return contract::kCheckSame;
    case Kind::Different:
      return contract::kCheckDifferent;
    case Kind::FigureUnusable:
      return contract::kCheckFigureUnusable;
    case Kind::TextRefused:
      break;
  }
  return contract::kCheckTextRefused;
}

void WriteContract(JsonWriter& json) {
  using namespace contract;
  json.BeginObject()
      .Key("capitalKinds")
      .Strings(kCapitalKindNames)
      .Key("capitalKindBits")
      .Integer(kCapitalKindBits)
      .Key("taxKinds")
      .Strings(kTaxKindNames)
      .Key("taxKindMask")
      .Integer(kTaxKindMask)
      .Key("taxBlue")
      .Integer(kTaxBlue)
      .Key("taxSelectsIncome")
      .Integer(kTaxSelectsIncome)
      .Key("taxFlagBits")
      .Integer(kTaxFlagBits)
      .Key("taxLines")
      .Integer(kTaxLines)
      .Key("taxFigures")
      .Integer(kTaxFigures)
      .Key("tsvStates")
      .Strings(kTsvStateNames)
      .Key("tsvStateBits")
      .Integer(kTsvStateBits)
      .Key("separatorRefused")
      .Integer(kSeparatorRefused)
      .Key("separatorBits")
      .Integer(kSeparatorBits)
      .Key("readingKinds")
      .Strings(kReadingKindNames)
      .Key("readingKindBits")
      .Integer(kReadingKindBits)
      .Key("checkKinds")
      .Strings(kCheckKindNames)
      .Key("checkKindBits")
      .Integer(kCheckKindBits)
      .EndObject();
}

}  // namespace

extern "C" {

// Makes room for `inputBytes` of input and returns where it goes (null when
// the memory is exhausted); a large input's room is given back on the next
// call for a small one.
EMSCRIPTEN_KEEPALIVE char* feniko_reserve(std::uint32_t inputBytes) {
  return Reserve(buffers().input, inputBytes);
}

EMSCRIPTEN_KEEPALIVE char16_t* feniko_output() {
  return buffers().output.data();
}

// Returns the text's length and its kind, packed as Contract.h says: the
// capital text, the page message, the general error's text, or none (the
// memory is exhausted).
EMSCRIPTEN_KEEPALIVE std::uint32_t feniko_to_capital(std::uint32_t bytes) {
  Buffers& b = buffers();
  char16_t* out = b.output.data();
  const CapitalKind kind = PutCapital(Input(bytes), Separator(), b.outcome, out);
  return Packed(static_cast<std::uint32_t>(out - b.output.data()), kind,
                contract::kCapitalKindBits);
}

// The table for a batch of `count` amounts, returned for JavaScript to fill
// with the end of each amount in the input, in bytes (null when the memory
// is exhausted).
EMSCRIPTEN_KEEPALIVE std::uint32_t* feniko_batch_table(std::uint32_t count) {
  try {
    buffers().table.resize(count);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return buffers().table.data();
}

// The amounts lie one after another in the input, entry i of the table their
// end; entry i becomes the end of answer i in the output and its kind, packed
// as a capital text's answer.
// Returns the output's address, which the batch may have moved (null when the
// memory is exhausted).
EMSCRIPTEN_KEEPALIVE char16_t* feniko_to_capital_batch(std::uint32_t count) {
  Buffers& b = buffers();
  const char* input = b.input.data();
  const std::uint32_t inputBytes = count == 0 ? 0 : b.table[count - 1];
  char16_t* start;
  try {
    // Each answer is at most its amount plus a short text.
    start = OutputFor(inputBytes + std::size_t{count} * 128);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  char16_t* out = start;
  const char separator = Separator();
  std::uint32_t from = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t to = b.table[i];
    const CapitalKind kind = PutCapital({input + from, to - from}, separator, b.outcome, out);
    if (kind == contract::kCapitalNoMemory) return nullptr;
    b.table[i] = Packed(static_cast<std::uint32_t>(out - start), kind, contract::kCapitalKindBits);
    from = to;
  }
  return start;
}

// The tax page: the six lines, the six figures and the message, each ended by
// U+0000. Returns their length, the message's colour, whether the page
// selects the income, and the kind, packed as Contract.h says.
EMSCRIPTEN_KEEPALIVE std::uint32_t feniko_calculate_tax(std::uint32_t bytes,
                                                        std::uint32_t previous) {
  TaxOutcome outcome;
  try {
    outcome =
        RunTaxCalculation(previous != 0 ? Schedule::Previous : Schedule::Current, Input(bytes));
  } catch (const std::bad_alloc&) {
    return contract::kTaxNoMemory;
  }
  char16_t* const start = buffers().output.data();
  char16_t* out = start;
  const auto put = [&out](std::string_view text) {
    out = PutUtf16(text, out);
    *out++ = u'\0';
  };
  for (const std::string& line : outcome.lines) put(line);
  for (const std::string& figure : outcome.figures) put(figure);
  put(outcome.message);
  using namespace contract;
  const std::uint32_t kind = outcome.kind == TaxOutcome::Kind::Result          ? kTaxResult
                             : outcome.kind == TaxOutcome::Kind::InvalidAmount ? kTaxInvalid
                                                                               : kTaxFree;
  const std::uint32_t blue = outcome.Colour() == MessageColour::Blue ? kTaxBlue : 0;
  const std::uint32_t selects = outcome.SelectsIncome() ? kTaxSelectsIncome : 0;
  return Packed(static_cast<std::uint32_t>(out - start), selects | blue | kind, kTaxFlagBits);
}

// Sets the decimal separator to the input, unless it is one character that
// reading would take for part of a number ("1", "-", "e", " ", a control
// character): that one is refused and the separator in force stays. Any
// other text that is not one character gives ".", as a regional setting
// that names no character does. Returns the length of the separator now in
// force (written to the output) and whether the input was refused.
EMSCRIPTEN_KEEPALIVE std::uint32_t feniko_set_decimal_separator(std::uint32_t bytes) {
  const std::string_view text = Input(bytes);
  const bool oneCharacter = !text.empty() && Utf8SequenceLength(text) == text.size();
  const bool refused = oneCharacter && !IsUsableDecimalSeparator(text);
  const std::string_view now = refused ? DecimalSeparator() : SetDecimalSeparator(text);
  char16_t* const start = buffers().output.data();
  return Packed(static_cast<std::uint32_t>(PutUtf16(now, start) - start),
                refused ? contract::kSeparatorRefused : 0, contract::kSeparatorBits);
}

// What the module reads once, as one JSON object in the output: how the
// exports answer (`contract`), the fixed texts of the pages' tabs and
// controls with the application's title (`labels`), the codes of the capital
// texts read back (`capitalCodes`), both schedules
// (`schedules`) and the texts that state their figures (`scheduleTexts`).
// Returns its length in code units (0 when the memory is exhausted).
EMSCRIPTEN_KEEPALIVE std::uint32_t feniko_data() {
  try {
    // The rates are whole, but written as the pages write them: with ".".
    const ThreadDecimalSeparator point(".");
    JsonWriter json;
    json.BeginObject().Key("contract");
    WriteContract(json);
    json.Key("labels").BeginObject().Key("applicationTitle").String(kApplicationTitle);
    for (const labels::NamedLabel& label : labels::kNamedLabels)
      json.Key(label.name).String(label.text);
    json.EndObject().Key("capitalCodes");
    WriteCapitalCodes(json);
    json.Key("schedules").BeginObject().Key("current");
    WriteSchedule(json, kSalarySchedule);
    json.Key("previous");
    WriteSchedule(json, kSalaryOldSchedule);
    json.EndObject().Key("scheduleTexts").BeginObject().Key("current");
    WriteScheduleTexts(json, Schedule::Current);
    json.Key("previous");
    WriteScheduleTexts(json, Schedule::Previous);
    json.EndObject().EndObject();
    char16_t* const start = OutputFor(json.Text().size());
    return static_cast<std::uint32_t>(PutUtf16(json.Text(), start) - start);
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

// Reads the capital text in the input back. Returns the length of the answer
// (in the output, which it may move) and its kind, packed as Contract.h says.
EMSCRIPTEN_KEEPALIVE std::uint32_t feniko_read_capital(std::uint32_t bytes) {
  try {
    const CapitalReading reading = ReadCapital(Input(bytes));
    AnswerTexts texts(ReadingUnits(reading));
    const contract::ReadingKind kind = PutReading(texts, reading);
    return Packed(texts.Length(), kind, contract::kReadingKindBits);
  } catch (const std::bad_alloc&) {
    return contract::kReadingNoMemory;
  }
}

// Checks the figure in the first `figureBytes` of the input against the
// capital text in the `textBytes` behind it. Returns the length of the answer
// (in the output, which it may move) and its kind, packed as Contract.h says.
EMSCRIPTEN_KEEPALIVE std::uint32_t feniko_check_capital(std::uint32_t figureBytes,
                                                        std::uint32_t textBytes) {
  try {
    const char* const input = buffers().input.data();
    const CapitalCheckOutcome outcome =
        CheckCapital({input, figureBytes}, {input + figureBytes, textBytes});
    const contract::CheckKind kind = CheckKindOf(outcome.kind);
    AnswerTexts texts(outcome.verdict.size() + outcome.figureText.size() +
                      ReadingUnits(outcome.reading) + 3 * 24);
    texts.Text(outcome.verdict);
    if (kind == contract::kCheckSame || kind == contract::kCheckDifferent) {
      texts.Number(outcome.figureFen);
      texts.Text(ShownYuan(outcome.figureFen));
      texts.Text(outcome.figureText);
    }
    texts.Number(outcome.reading.accepted ? contract::kReadingAccepted : contract::kReadingRefused);
    PutReading(texts, outcome.reading);
    return Packed(texts.Length(), kind, contract::kCheckKindBits);
  } catch (const std::bad_alloc&) {
    return contract::kCheckNoMemory;
  }
}

// Makes room for `bytes` of TSV input and returns where it goes (null when
// the memory is exhausted).
EMSCRIPTEN_KEEPALIVE char* feniko_tsv_reserve(std::uint32_t bytes) {
  return Reserve(buffers().tsvInput, bytes);
}

// Where each piece of TSV is written, UTF-8.
EMSCRIPTEN_KEEPALIVE const char* feniko_tsv_output() {
  return buffers().tsvOutput.data();
}

// Writes the next piece of the TSV of the lines in the TSV input; returns its
// size in bytes and whether the lines are done, more is to come (call it
// again), or the memory is exhausted (the lines are dropped).
EMSCRIPTEN_KEEPALIVE std::uint32_t feniko_capital_tsv_more() {
  Buffers& b = buffers();
  char* const out = b.tsvOutput.data();
  CapitalTsvWriter::Step step;
  try {
    step = b.tsv.Write(b.tsvRest, b.tsvLast, out, out + b.tsvOutput.size());
  } catch (const std::bad_alloc&) {
    b.tsv = CapitalTsvWriter();
    b.tsvRest = {};
    return contract::kTsvNoMemory;
  }
  b.tsvRest.remove_prefix(step.taken);
  const bool more = !b.tsvRest.empty() || b.tsv.Pending();
  return Packed(static_cast<std::uint32_t>(step.end - out),
                more ? contract::kTsvMore : contract::kTsvDone, contract::kTsvStateBits);
}

// Starts the TSV of the first `bytes` of the TSV input: whole lines, each
// ended by LF, unless `last` (the end of the text, whose rest without LF is
// its last line). Returns the first piece as feniko_capital_tsv_more does.
EMSCRIPTEN_KEEPALIVE std::uint32_t feniko_capital_tsv(std::uint32_t bytes, std::uint32_t last) {
  Buffers& b = buffers();
  b.tsvRest = {b.tsvInput.data(), bytes};
  b.tsvLast = last != 0;
  return feniko_capital_tsv_more();
}

}  // extern "C"
