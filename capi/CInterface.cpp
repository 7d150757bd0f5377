// The C interface over the page algorithms. Each call takes its separator for
// its own thread only, runs the page and copies the answer into the caller's
// buffer; whatever the page throws becomes a status here, so that nothing
// thrown ever reaches a C caller.

#include <array>
#include <cstring>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "capi/feniko.h"
#include "convert/ReadCapital.h"
#include "numtext/DecimalSeparator.h"
#include "pages/CapitalCheck.h"
#include "pages/Conversion.h"
#include "pages/ErrorDisplay.h"
#include "pages/TaxCalculation.h"

namespace {

using namespace feniko;

// These four checks hold the header's buffer layout to the engine's line count: the six lines at
// indexes 0 to 5, the six figures at 6 to 11 and the message at 12. The texts array in
// feniko_calculate_tax fills exactly those slots.
static_assert(FENIKO_TAX_LINE_COUNT == kResultLineCount);
static_assert(FENIKO_TAX_FIRST_FIGURE == FENIKO_TAX_FIRST_LINE + kResultLineCount);
static_assert(FENIKO_TAX_MESSAGE == FENIKO_TAX_FIRST_FIGURE + kResultLineCount);
static_assert(FENIKO_TAX_TEXT_COUNT == FENIKO_TAX_MESSAGE + 1);

// The header's codes are the engine's, number for number.
static_assert(FENIKO_CAPITAL_CODE_COUNT == kCapitalCodes.size());
// Every code at or after kFirstCapitalRefusal is a refusal, so a C caller can tell a finding from
// a refusal by comparing against FENIKO_CAPITAL_FIRST_REFUSAL alone.
static_assert(FENIKO_CAPITAL_FIRST_REFUSAL == static_cast<int>(kFirstCapitalRefusal));
static_assert(FENIKO_CAPITAL_CURRENCY_PREFIX == static_cast<int>(CapitalCode::kCurrencyPrefix));
static_assert(FENIKO_CAPITAL_YUAN_VARIANT == static_cast<int>(CapitalCode::kYuanVariant));
static_assert(FENIKO_CAPITAL_TRADITIONAL_FORM == static_cast<int>(CapitalCode::kTraditionalForm));
static_assert(FENIKO_CAPITAL_ZHENG_VARIANT == static_cast<int>(CapitalCode::kZhengVariant));
static_assert(FENIKO_CAPITAL_OPTIONAL_ZERO == static_cast<int>(CapitalCode::kOptionalZero));
static_assert(FENIKO_CAPITAL_WHOLE_AFTER_JIAO == static_cast<int>(CapitalCode::kWholeAfterJiao));
static_assert(FENIKO_CAPITAL_LEADING_SHI == static_cast<int>(CapitalCode::kLeadingShi));
static_assert(FENIKO_CAPITAL_EMPTY == static_cast<int>(CapitalCode::kEmpty));
static_assert(FENIKO_CAPITAL_INVALID_UTF8 == static_cast<int>(CapitalCode::kInvalidUtf8));
static_assert(FENIKO_CAPITAL_FORBIDDEN_CHARACTER ==
              static_cast<int>(CapitalCode::kForbiddenCharacter));
static_assert(FENIKO_CAPITAL_UNKNOWN_CHARACTER == static_cast<int>(CapitalCode::kUnknownCharacter));
static_assert(FENIKO_CAPITAL_UNIT_OUT_OF_ORDER == static_cast<int>(CapitalCode::kUnitOutOfOrder));
static_assert(FENIKO_CAPITAL_DIGIT_WITHOUT_UNIT ==
              static_cast<int>(CapitalCode::kDigitWithoutUnit));
static_assert(FENIKO_CAPITAL_ZERO_BEFORE_UNIT == static_cast<int>(CapitalCode::kZeroBeforeUnit));
static_assert(FENIKO_CAPITAL_UNIT_WITHOUT_DIGIT ==
              static_cast<int>(CapitalCode::kUnitWithoutDigit));
static_assert(FENIKO_CAPITAL_WHOLE_AFTER_FEN == static_cast<int>(CapitalCode::kWholeAfterFen));
static_assert(FENIKO_CAPITAL_OUT_OF_RANGE == static_cast<int>(CapitalCode::kOutOfRange));
static_assert(FENIKO_CAPITAL_MISSING_WHOLE == static_cast<int>(CapitalCode::kMissingWhole));
static_assert(FENIKO_CAPITAL_MISSING_ZERO == static_cast<int>(CapitalCode::kMissingZero));
static_assert(FENIKO_CAPITAL_STRAY_ZERO == static_cast<int>(CapitalCode::kStrayZero));
static_assert(FENIKO_CAPITAL_MISSING_YUAN == static_cast<int>(CapitalCode::kMissingYuan));
static_assert(FENIKO_CAPITAL_TEXT_AFTER_WHOLE == static_cast<int>(CapitalCode::kTextAfterWhole));

// A NULL pointer stands for an empty text, and only for one.
bool Readable(const char* text, std::size_t size) {
  // A non-NULL pointer passes with any size. NULL passes only with size 0, so NULL with size 5 is
  // refused as an invalid argument.
  return text != nullptr || size == 0;
}

std::string_view View(const char* text, std::size_t size) {
  // For size 0 the pointer is never used, so a NULL text with size 0 becomes an empty view.
  return size == 0 ? std::string_view{} : std::string_view(text, size);
}

// Runs `work`, turning whatever it throws into a status.
template <typename Work>
feniko_status Guarded(const Work& work) noexcept {
  // Both this function and WithSeparator are noexcept, so every throw must be caught here. A
  // bad_alloc becomes FENIKO_OUT_OF_MEMORY; anything else, including the logic_error thrown by
  // KindOf, becomes FENIKO_INTERNAL_ERROR.
  try {
    return work();
  } catch (const std::bad_alloc&) {
    return FENIKO_OUT_OF_MEMORY;
  } catch (...) {
    return FENIKO_INTERNAL_ERROR;
  }
}

// Runs `work` with `separator` in force on this thread. A failure that the
// page itself does not turn into an answer becomes a status.
template <typename Work>
feniko_status WithSeparator(const char* separator, std::size_t separatorSize,
                            const Work& work) noexcept {
  return Guarded([&]() -> feniko_status {
    // The separator is checked inside Guarded, so even a throw from IsUsableDecimalSeparator
    // becomes a status. A NULL separator with a nonzero size is rejected before View can touch it.
    if (!Readable(separator, separatorSize)) return FENIKO_INVALID_ARGUMENT;
    const std::string_view own = View(separator, separatorSize);
    if (!IsUsableDecimalSeparator(own)) return FENIKO_UNUSABLE_SEPARATOR;
    // The scope object lives until work returns, so the separator is in force for the whole page
    // run and for nothing after it.
    const ThreadDecimalSeparator scope(own);
    return work();
  });
}

// The conversion page's answer: the capital text or the page message, or the
// general error's text for a failure of the converter, which the window and
// feniko-cli show for any std::exception (running out of memory aside).
feniko_kind Convert(std::string_view typed, std::string& answer) {
  ConvertOutcome outcome;
  try {
    // Only std::exception is caught here. Anything else passes on to Guarded and becomes
    // FENIKO_INTERNAL_ERROR.
    RunConversion(typed, outcome);
  } catch (const std::bad_alloc&) {
    // Out of memory is rethrown rather than shown as the general error's text, so that Guarded can
    // report it as FENIKO_OUT_OF_MEMORY.
    throw;
  } catch (const std::exception& failure) {
    // The answer is the same text the window shows, and the kind tells the caller that it is an
    // error text and not a capital text.
    answer = ErrorDisplayText(failure.what());
    return FENIKO_GENERAL_ERROR;
  }
  answer = std::move(outcome.text);
  // Any outcome kind other than Result is reported as an invalid amount, with the page's message
  // as the answer.
  return outcome.kind == ConvertOutcome::Kind::Result ? FENIKO_RESULT : FENIKO_INVALID_AMOUNT;
}

feniko_kind KindOf(TaxOutcome::Kind kind) {
  switch (kind) {
    case TaxOutcome::Kind::Result:
      return FENIKO_RESULT;
    case TaxOutcome::Kind::InvalidAmount:
      return FENIKO_INVALID_AMOUNT;
    case TaxOutcome::Kind::TaxFree:
      return FENIKO_TAX_FREE;
  }
  // This throw is reached only for a value outside the enumerators listed above. Guarded turns it
  // into FENIKO_INTERNAL_ERROR.
  throw std::logic_error("a tax outcome of no known kind");
}

feniko_capital_note NoteOf(const CapitalNote& note) {
  return {static_cast<feniko_capital_code>(note.code), note.position};
}

// Fills the caller's reading and, when there is room, its findings; tells
// whether they fitted.
bool PutReading(const CapitalReading& reading, feniko_capital_reading& out,
                feniko_capital_note* findings, std::size_t capacity) {
  // The reading fields are written before the capacity check. Even when the findings do not fit,
  // the caller therefore gets finding_count, which tells it how much room to give next time.
  out.accepted = reading.accepted ? 1 : 0;
  out.fen = reading.accepted ? reading.fen : 0;
  out.finding_count = reading.findings.size();
  // An accepted text gets an all-zero refusal, and a refused text gets fen 0, whatever the engine
  // left in those fields.
  out.refusal = reading.accepted ? feniko_capital_note{0, 0} : NoteOf(reading.refusal);
  // When the findings do not fit, nothing is written into findings. With a NULL array and capacity
  // 0, only a reading with no findings returns true.
  if (reading.findings.size() > capacity) return false;
  for (std::size_t i = 0; i < reading.findings.size(); ++i)
    findings[i] = NoteOf(reading.findings[i]);
  return true;
}

// Lays `texts` one after another in the caller's buffer, text i ending at
// ends[i], when they all fit.
template <std::size_t Count>
bool PutTexts(const std::array<std::string_view, Count>& texts, char* buffer,
              std::size_t bufferSize, std::size_t* ends, std::size_t& needed) {
  needed = 0;
  // The total is computed before anything is copied, so a buffer that is too small is left
  // untouched and needed still tells the size. For the texts "ab", "" and "c", needed is 3 and
  // ends becomes 2, 2, 3.
  for (const std::string_view text : texts) needed += text.size();
  if (needed > bufferSize) return false;
  std::size_t end = 0;
  for (std::size_t i = 0; i < Count; ++i) {
    // An empty text is skipped for the copy, since its data may be NULL, but it still gets its
    // end, equal to the one before it.
    if (!texts[i].empty()) std::memcpy(buffer + end, texts[i].data(), texts[i].size());
    end += texts[i].size();
    // ends is optional: feniko_read_capital passes NULL because it lays out only one text.
    if (ends != nullptr) ends[i] = end;
  }
  return true;
}

feniko_check_kind KindOf(CapitalCheckOutcome::Kind kind) {
  switch (kind) {
    case CapitalCheckOutcome::Kind::Same:
      return FENIKO_CHECK_SAME;
    case CapitalCheckOutcome::Kind::Different:
      return FENIKO_CHECK_DIFFERENT;
    case CapitalCheckOutcome::Kind::FigureUnusable:
      return FENIKO_CHECK_FIGURE_UNUSABLE;
    case CapitalCheckOutcome::Kind::TextRefused:
      return FENIKO_CHECK_TEXT_REFUSED;
  }
  // As with the tax kinds, an unlisted value reaches this throw and leaves as
  // FENIKO_INTERNAL_ERROR.
  throw std::logic_error("a check outcome of no known kind");
}

const CapitalCodeText* CodeText(feniko_capital_code code) {
  // A negative code, or one at or beyond the count, gives NULL. For such a number the name and
  // message functions return NULL instead of indexing past the table.
  if (code < 0 || static_cast<std::size_t>(code) >= kCapitalCodes.size()) return nullptr;
  return &kCapitalCodes[static_cast<std::size_t>(code)];
}

}  // namespace

extern "C" {

FENIKO_API feniko_status feniko_to_capital(const char* amount, size_t amount_size,
                                           const char* separator, size_t separator_size,
                                           feniko_kind* kind, char* buffer, size_t buffer_size,
                                           size_t* needed) noexcept {
  // The pointers are checked before the separator, so a bad pointer yields FENIKO_INVALID_ARGUMENT
  // even when the separator is also unusable. A NULL buffer with size 0 is allowed, which lets a
  // caller ask for the size first.
  if (!Readable(amount, amount_size) || !Readable(buffer, buffer_size) || kind == nullptr ||
      needed == nullptr)
    return FENIKO_INVALID_ARGUMENT;
  return WithSeparator(separator, separator_size, [&]() -> feniko_status {
    std::string answer;
    *kind = Convert(View(amount, amount_size), answer);
    *needed = answer.size();
    // The kind and *needed are already set at this point. For example, "105.30" with buffer_size 0
    // returns FENIKO_BUFFER_TOO_SMALL with *needed equal to the answer's byte count.
    if (answer.size() > buffer_size) return FENIKO_BUFFER_TOO_SMALL;
    if (!answer.empty()) std::memcpy(buffer, answer.data(), answer.size());
    return FENIKO_OK;
  });
}

FENIKO_API feniko_status feniko_calculate_tax(const char* income, size_t income_size,
                                              feniko_schedule schedule, const char* separator,
                                              size_t separator_size, feniko_kind* kind,
                                              char* buffer, size_t buffer_size,
                                              size_t ends[FENIKO_TAX_TEXT_COUNT],
                                              size_t* needed) noexcept {
  if (!Readable(income, income_size) || !Readable(buffer, buffer_size) || kind == nullptr ||
      ends == nullptr || needed == nullptr)
    return FENIKO_INVALID_ARGUMENT;
  // The schedule is checked before the separator, so an unknown schedule is always reported as an
  // invalid argument.
  if (schedule != FENIKO_SCHEDULE_CURRENT && schedule != FENIKO_SCHEDULE_PREVIOUS)
    return FENIKO_INVALID_ARGUMENT;
  return WithSeparator(separator, separator_size, [&]() -> feniko_status {
    const TaxOutcome outcome = RunTaxCalculation(
        schedule == FENIKO_SCHEDULE_PREVIOUS ? Schedule::Previous : Schedule::Current,
        View(income, income_size));
    std::array<std::string_view, FENIKO_TAX_TEXT_COUNT> texts;
    // Line i goes to slot FENIKO_TAX_FIRST_LINE + i and its figure to FENIKO_TAX_FIRST_FIGURE + i.
    // Together with the message slot, every one of the thirteen slots is filled exactly once.
    for (std::size_t i = 0; i < kResultLineCount; ++i) {
      texts[FENIKO_TAX_FIRST_LINE + i] = outcome.lines[i];
      texts[FENIKO_TAX_FIRST_FIGURE + i] = outcome.figures[i];
    }
    texts[FENIKO_TAX_MESSAGE] = outcome.message;
    *kind = KindOf(outcome.kind);
    // The kind is set before this step, and PutTexts sets *needed, so both are valid on
    // FENIKO_BUFFER_TOO_SMALL.
    if (!PutTexts(texts, buffer, buffer_size, ends, *needed)) return FENIKO_BUFFER_TOO_SMALL;
    return FENIKO_OK;
  });
}

FENIKO_API const char* feniko_capital_code_name(feniko_capital_code code) noexcept {
  const CapitalCodeText* text = CodeText(code);
  return text == nullptr ? nullptr : text->name.data();
}

FENIKO_API const char* feniko_capital_code_message(feniko_capital_code code) noexcept {
  const CapitalCodeText* text = CodeText(code);
  return text == nullptr ? nullptr : text->message.data();
}

FENIKO_API feniko_status feniko_read_capital(const char* text, size_t text_size,
                                             feniko_capital_reading* reading, char* buffer,
                                             size_t buffer_size, size_t* needed,
                                             feniko_capital_note* findings,
                                             size_t findings_capacity) noexcept {
  // findings may be NULL only when findings_capacity is 0, the same rule Readable applies to
  // texts.
  if (!Readable(text, text_size) || reading == nullptr || !Readable(buffer, buffer_size) ||
      needed == nullptr || (findings == nullptr && findings_capacity != 0))
    return FENIKO_INVALID_ARGUMENT;
  // A capital text holds no decimal separator, so this call takes Guarded directly and never sets
  // one.
  return Guarded([&]() -> feniko_status {
    const CapitalReading read = ReadCapital(View(text, text_size));
    *needed = read.canonical.size();
    // Both the text and the findings are checked before anything is written, so the call fills
    // either both or neither. The reading is still filled, with no findings copied.
    if (read.canonical.size() > buffer_size || read.findings.size() > findings_capacity) {
      PutReading(read, *reading, nullptr, 0);
      return FENIKO_BUFFER_TOO_SMALL;
    }
    // The return value of PutTexts is ignored because the fit was checked above. It recomputes
    // *needed to the same size.
    PutTexts(std::array<std::string_view, 1>{read.canonical}, buffer, buffer_size, nullptr,
             *needed);
    PutReading(read, *reading, findings, findings_capacity);
    return FENIKO_OK;
  });
}

FENIKO_API feniko_status feniko_check_capital(
    const char* figure, size_t figure_size, const char* text, size_t text_size,
    const char* separator, size_t separator_size, feniko_capital_check* check, char* buffer,
    size_t buffer_size, size_t ends[FENIKO_CHECK_TEXT_COUNT], size_t* needed,
    feniko_capital_note* findings, size_t findings_capacity) noexcept {
  if (!Readable(figure, figure_size) || !Readable(text, text_size) || check == nullptr ||
      !Readable(buffer, buffer_size) || ends == nullptr || needed == nullptr ||
      (findings == nullptr && findings_capacity != 0))
    return FENIKO_INVALID_ARGUMENT;
  return WithSeparator(separator, separator_size, [&]() -> feniko_status {
    // CheckCapital reads the figure with this call's separator and reads the text the same way
    // feniko_read_capital does.
    const CapitalCheckOutcome outcome =
        CheckCapital(View(figure, figure_size), View(text, text_size));
    std::array<std::string_view, FENIKO_CHECK_TEXT_COUNT> texts;
    texts[FENIKO_CHECK_VERDICT] = outcome.verdict;
    texts[FENIKO_CHECK_FIGURE_TEXT] = outcome.figureText;
    texts[FENIKO_CHECK_CANONICAL] = outcome.reading.canonical;
    std::size_t size = 0;
    // The total size is summed here, ahead of PutTexts, because the findings capacity has to be
    // checked in the same step as the buffer.
    for (const std::string_view piece : texts) size += piece.size();
    *needed = size;
    // The kind and figure_fen are written before the fit check, so they reach the caller even on
    // FENIKO_BUFFER_TOO_SMALL.
    check->kind = KindOf(outcome.kind);
    check->figure_fen = outcome.figureFen;
    if (size > buffer_size || outcome.reading.findings.size() > findings_capacity) {
      PutReading(outcome.reading, check->reading, nullptr, 0);
      return FENIKO_BUFFER_TOO_SMALL;
    }
    // This writes the three texts with their ends, and resets *needed to the same sum computed
    // above.
    PutTexts(texts, buffer, buffer_size, ends, *needed);
    PutReading(outcome.reading, check->reading, findings, findings_capacity);
    return FENIKO_OK;
  });
}

FENIKO_API const char* feniko_version(void) noexcept {
  // This returns the version built into the library, not the one in whatever header the caller
  // compiled against.
  return FENIKO_VERSION;
}

FENIKO_API int feniko_interface_version(void) noexcept {
  // A caller that loads the library at run time compares this value with the interface version it
  // expects.
  return FENIKO_INTERFACE_VERSION;
}

}  // extern "C"
