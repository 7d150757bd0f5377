// The C interface from arbitrary bytes: the amount, the separator, the
// schedule and the size of the caller's buffer all come from the input.
//
// Input: byte 0 picks the call (bit 0: the tax, else the capital text; bit 1:
// the previous schedule; bits 4-5 set: a capital text read back (1) or
// checked against a figure (2, 3), the figure then what comes before the
// first TAB) and the buffer (bits 2-3: none, one byte short of the answer,
// exactly the answer, ample; for the findings, none or ample); byte 1 the
// separator's length (0 to 4); then the separator's bytes and the amount.
// Laws:
//  - every call returns a status of the header and nothing escapes it; the
//    only statuses are FENIKO_UNUSABLE_SEPARATOR, exactly for a separator
//    that reading could not tell from a number, FENIKO_BUFFER_TOO_SMALL,
//    exactly when the answer does not fit, and FENIKO_OK;
//  - too small a buffer is left as it was, and the size asked for fits;
//  - the answer is well-formed UTF-8, whatever the amount's bytes;
//  - the answer is the page's own, with the call's separator on its thread,
//    text for text (the capital text, the message, or the general error's
//    text), and the process-wide separator is left as it was;
//  - a capital text read back or checked is the engine's reading, code for
//    code and position for position.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzLaw.h"
#include "capi/feniko.h"
#include "numtext/DecimalSeparator.h"
#include "numtext/Utf8.h"
#include "pages/CapitalCheck.h"
#include "pages/Conversion.h"
#include "pages/ErrorDisplay.h"
#include "pages/TaxCalculation.h"

namespace feniko::fuzz {
namespace {

constexpr char kUntouched = '\x5A';

struct Call {
  int capital = 0;  // 0: the pages' calls; 1: read back; 2, 3: checked
  bool tax = false;
  bool previous = false;
  int buffer = 0;
  std::string_view separator;
  std::string_view amount;
};

Call Parse(const std::uint8_t* data, std::size_t size) {
  Call call;
  call.tax = (data[0] & 1) != 0;
  call.previous = (data[0] & 2) != 0;
  call.buffer = (data[0] >> 2) & 3;
  call.capital = (data[0] >> 4) & 3;
  const std::size_t separatorSize = std::min<std::size_t>(data[1] % 5, size - 2);
  const char* bytes = reinterpret_cast<const char*>(data) + 2;
  call.separator = {bytes, separatorSize};
  call.amount = {bytes + separatorSize, size - 2 - separatorSize};
  return call;
}

// The pages' own answer: the texts and the kind.
struct Answer {
  feniko_kind kind = FENIKO_RESULT;
  std::vector<std::string> texts;
};

Answer PageAnswer(const Call& call) {
  const ThreadDecimalSeparator own(call.separator);
  Answer answer;
  if (!call.tax) {
    try {
      const ConvertOutcome outcome = RunConversion(call.amount);
      answer.kind =
          outcome.kind == ConvertOutcome::Kind::Result ? FENIKO_RESULT : FENIKO_INVALID_AMOUNT;
      answer.texts = {outcome.text};
    } catch (const std::exception& failure) {
      answer.kind = FENIKO_GENERAL_ERROR;
      answer.texts = {ErrorDisplayText(failure.what())};
    }
    return answer;
  }
  const TaxOutcome outcome =
      RunTaxCalculation(call.previous ? Schedule::Previous : Schedule::Current, call.amount);
  answer.kind = outcome.kind == TaxOutcome::Kind::Result          ? FENIKO_RESULT
                : outcome.kind == TaxOutcome::Kind::InvalidAmount ? FENIKO_INVALID_AMOUNT
                                                                  : FENIKO_TAX_FREE;
  answer.texts.assign(outcome.lines.begin(), outcome.lines.end());
  answer.texts.insert(answer.texts.end(), outcome.figures.begin(), outcome.figures.end());
  answer.texts.push_back(outcome.message);
  return answer;
}

struct Result {
  feniko_status status;
  feniko_kind kind = -1;
  std::size_t needed = 0;
  std::array<std::size_t, FENIKO_TAX_TEXT_COUNT> ends{};
};

Result Run(const Call& call, char* buffer, std::size_t bufferSize) {
  Result r;
  r.status =
      call.tax
          ? feniko_calculate_tax(call.amount.data(), call.amount.size(),
                                 call.previous ? FENIKO_SCHEDULE_PREVIOUS : FENIKO_SCHEDULE_CURRENT,
                                 call.separator.data(), call.separator.size(), &r.kind, buffer,
                                 bufferSize, r.ends.data(), &r.needed)
          : feniko_to_capital(call.amount.data(), call.amount.size(), call.separator.data(),
                              call.separator.size(), &r.kind, buffer, bufferSize, &r.needed);
  return r;
}

std::vector<std::string> Texts(const Call& call, const std::vector<char>& buffer, const Result& r) {
  if (!call.tax) return {std::string(buffer.data(), r.needed)};
  std::vector<std::string> texts;
  std::size_t start = 0;
  for (const std::size_t end : r.ends) {
    if (end < start || end > r.needed) Broken("the texts lie in order in the answer", "");
    texts.emplace_back(buffer.data() + start, end - start);
    start = end;
  }
  if (start != r.needed) Broken("the last text ends the answer", "");
  return texts;
}

void Check(const Call& call) {
  const std::string processWide(DecimalSeparator());
  const std::string described = Quoted(call.amount) + " with separator " + Quoted(call.separator);

  // The size of the answer, asked for with no buffer.
  Result sized = Run(call, nullptr, 0);
  if (!IsUsableDecimalSeparator(call.separator)) {
    if (sized.status != FENIKO_UNUSABLE_SEPARATOR)
      Broken("an unusable separator is refused", described);
    return;
  }
  if (sized.status != FENIKO_OK && sized.status != FENIKO_BUFFER_TOO_SMALL)
    Broken("a call with a usable separator answers",
           described + ": status " + std::to_string(sized.status));
  const std::size_t size = sized.needed;
  if ((sized.status == FENIKO_OK) != (size == 0))
    Broken("only an empty answer fits no buffer", described);

  const std::size_t sizes[] = {0, size == 0 ? 0 : size - 1, size, size + 64};
  const std::size_t bufferSize = sizes[call.buffer];
  std::vector<char> buffer(bufferSize + 1, kUntouched);
  const Result r = Run(call, buffer.data(), bufferSize);
  if (r.needed != size) Broken("the size asked for is the answer's", described);
  if (bufferSize < size) {
    if (r.status != FENIKO_BUFFER_TOO_SMALL) Broken("too small a buffer is told", described);
    for (const char c : buffer)
      if (c != kUntouched) Broken("too small a buffer is left as it was", described);
    return;
  }
  if (r.status != FENIKO_OK) Broken("a buffer that fits gets the answer", described);
  if (buffer[bufferSize] != kUntouched) Broken("the answer stays in the buffer", described);

  for (std::string_view rest(buffer.data(), size); !rest.empty();) {
    const std::size_t length = Utf8SequenceLength(rest);
    if (length == 0) Broken("the answer is well-formed UTF-8", described);
    rest.remove_prefix(length);
  }
  const Answer page = PageAnswer(call);
  if (r.kind != page.kind) Broken("the kind is the page's", described);
  if (Texts(call, buffer, r) != page.texts) Broken("the texts are the page's", described);
  if (DecimalSeparator() != processWide)
    Broken("the process-wide separator is left alone", described);
}

// ---- capital texts read back and checked ----

struct CapitalResult {
  feniko_status status = -1;
  feniko_capital_check check{};
  std::size_t needed = 0;
  std::array<std::size_t, FENIKO_CHECK_TEXT_COUNT> ends{};
};

CapitalResult RunCapital(const Call& call, std::string_view figure, std::string_view text,
                         char* buffer, std::size_t bufferSize, feniko_capital_note* findings,
                         std::size_t capacity) {
  CapitalResult r;
  if (call.capital == 1) {
    r.status = feniko_read_capital(text.data(), text.size(), &r.check.reading, buffer, bufferSize,
                                   &r.needed, findings, capacity);
    r.ends.fill(r.needed);
  } else {
    r.status = feniko_check_capital(figure.data(), figure.size(), text.data(), text.size(),
                                    call.separator.data(), call.separator.size(), &r.check, buffer,
                                    bufferSize, r.ends.data(), &r.needed, findings, capacity);
  }
  return r;
}

void CheckReading(const CapitalReading& engine, const feniko_capital_reading& reading,
                  const std::vector<feniko_capital_note>& findings, const std::string& described) {
  if ((reading.accepted != 0) != engine.accepted) Broken("accepted as the engine", described);
  if (reading.fen != (engine.accepted ? engine.fen : 0)) Broken("the engine's amount", described);
  if (reading.finding_count != engine.findings.size()) Broken("the engine's findings", described);
  for (std::size_t i = 0; i < engine.findings.size() && i < findings.size(); ++i)
    if (findings[i].code != static_cast<int>(engine.findings[i].code) ||
        findings[i].position != engine.findings[i].position)
      Broken("each finding the engine's", described);
  if (!engine.accepted && (reading.refusal.code != static_cast<int>(engine.refusal.code) ||
                           reading.refusal.position != engine.refusal.position))
    Broken("the engine's refusal", described);
}

void CheckCapitalCall(const Call& call) {
  std::string_view figure;
  std::string_view text = call.amount;
  if (call.capital != 1) {
    const std::size_t tab = text.find('\t');
    figure = text.substr(0, tab);
    text = tab == std::string_view::npos ? std::string_view{} : text.substr(tab + 1);
  }
  const std::string described =
      Quoted(figure) + " / " + Quoted(text) + " with separator " + Quoted(call.separator);
  const CapitalResult sized = RunCapital(call, figure, text, nullptr, 0, nullptr, 0);
  if (call.capital != 1 && !IsUsableDecimalSeparator(call.separator)) {
    if (sized.status != FENIKO_UNUSABLE_SEPARATOR)
      Broken("an unusable separator is refused", described);
    return;
  }
  if (sized.status != FENIKO_OK && sized.status != FENIKO_BUFFER_TOO_SMALL)
    Broken("a capital call answers", described + ": status " + std::to_string(sized.status));
  const std::size_t size = sized.needed;
  const std::size_t count = sized.check.reading.finding_count;
  const std::size_t sizes[] = {0, size == 0 ? 0 : size - 1, size, size + 64};
  const std::size_t bufferSize = sizes[call.buffer];
  const std::size_t capacity = call.previous ? count + 3 : 0;
  std::vector<char> buffer(bufferSize + 1, kUntouched);
  std::vector<feniko_capital_note> findings(capacity + 1, feniko_capital_note{-7, 7});
  const CapitalResult r =
      RunCapital(call, figure, text, buffer.data(), bufferSize, findings.data(), capacity);
  if (r.needed != size || r.check.reading.finding_count != count)
    Broken("the room asked for is the answer's", described);
  if (bufferSize < size || capacity < count) {
    if (r.status != FENIKO_BUFFER_TOO_SMALL) Broken("too small a buffer is told", described);
    for (const char c : buffer)
      if (c != kUntouched) Broken("too small a buffer is left as it was", described);
    if (findings[0].code != -7) Broken("too few notes are left as they were", described);
    return;
  }
  if (r.status != FENIKO_OK) Broken("room that fits gets the answer", described);
  if (buffer[bufferSize] != kUntouched || findings[capacity].code != -7)
    Broken("the answer stays in its room", described);
  for (std::string_view rest(buffer.data(), size); !rest.empty();) {
    const std::size_t length = Utf8SequenceLength(rest);
    if (length == 0) Broken("the answer is well-formed UTF-8", described);
    rest.remove_prefix(length);
  }
  findings.resize(count);
  const auto piece = [&](int i) {
    const std::size_t start = i == 0 ? 0 : r.ends[static_cast<std::size_t>(i - 1)];
    return std::string(buffer.data() + start, r.ends[static_cast<std::size_t>(i)] - start);
  };
  if (call.capital == 1) {
    const CapitalReading engine = ReadCapital(text);
    CheckReading(engine, r.check.reading, findings, described);
    if (std::string(buffer.data(), size) != engine.canonical)
      Broken("the engine's canonical text", described);
    return;
  }
  const ThreadDecimalSeparator own(call.separator);
  const CapitalCheckOutcome engine = CheckCapital(figure, text);
  CheckReading(engine.reading, r.check.reading, findings, described);
  if (r.check.kind != static_cast<int>(engine.kind) || r.check.figure_fen != engine.figureFen)
    Broken("the check's kind and figure are the page's", described);
  if (piece(FENIKO_CHECK_VERDICT) != engine.verdict ||
      piece(FENIKO_CHECK_FIGURE_TEXT) != engine.figureText ||
      piece(FENIKO_CHECK_CANONICAL) != engine.reading.canonical || r.ends.back() != size)
    Broken("the check's texts are the page's", described);
}

}  // namespace
}  // namespace feniko::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const feniko::fuzz::Call call = feniko::fuzz::Parse(data, size);
  if (call.capital != 0)
    feniko::fuzz::CheckCapitalCall(call);
  else
    feniko::fuzz::Check(call);
  return 0;
}
