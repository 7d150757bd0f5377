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
#include "numtext/DecimalSeparator.h"
#include "pages/Conversion.h"
#include "pages/ErrorDisplay.h"
#include "pages/TaxCalculation.h"

namespace {

using namespace feniko;

static_assert(FENIKO_TAX_LINE_COUNT == kResultLineCount);
static_assert(FENIKO_TAX_FIRST_FIGURE == FENIKO_TAX_FIRST_LINE + kResultLineCount);
static_assert(FENIKO_TAX_MESSAGE == FENIKO_TAX_FIRST_FIGURE + kResultLineCount);
static_assert(FENIKO_TAX_TEXT_COUNT == FENIKO_TAX_MESSAGE + 1);

// A NULL pointer stands for an empty text, and only for one.
bool Readable(const char* text, std::size_t size) {
  return text != nullptr || size == 0;
}

std::string_view View(const char* text, std::size_t size) {
  return size == 0 ? std::string_view{} : std::string_view(text, size);
}

// Runs `work` with `separator` in force on this thread. A failure that the
// page itself does not turn into an answer becomes a status.
template <typename Work>
feniko_status WithSeparator(const char* separator, std::size_t separatorSize,
                            const Work& work) noexcept {
  try {
    if (!Readable(separator, separatorSize)) return FENIKO_INVALID_ARGUMENT;
    const std::string_view own = View(separator, separatorSize);
    if (!IsUsableDecimalSeparator(own)) return FENIKO_UNUSABLE_SEPARATOR;
    const ThreadDecimalSeparator scope(own);
    return work();
  } catch (const std::bad_alloc&) {
    return FENIKO_OUT_OF_MEMORY;
  } catch (...) {
    return FENIKO_INTERNAL_ERROR;
  }
}

// The conversion page's answer: the capital text or the page message, or the
// general error's text for a failure of the converter, which the window and
// feniko-cli show for any std::exception (running out of memory aside).
feniko_kind Convert(std::string_view typed, std::string& answer) {
  ConvertOutcome outcome;
  try {
    RunConversion(typed, outcome);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& failure) {
    answer = ErrorDisplayText(failure.what());
    return FENIKO_GENERAL_ERROR;
  }
  answer = std::move(outcome.text);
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
  throw std::logic_error("a tax outcome of no known kind");
}

}  // namespace

extern "C" {

FENIKO_API feniko_status feniko_to_capital(const char* amount, size_t amount_size,
                                           const char* separator, size_t separator_size,
                                           feniko_kind* kind, char* buffer, size_t buffer_size,
                                           size_t* needed) noexcept {
  if (!Readable(amount, amount_size) || !Readable(buffer, buffer_size) || kind == nullptr ||
      needed == nullptr)
    return FENIKO_INVALID_ARGUMENT;
  return WithSeparator(separator, separator_size, [&]() -> feniko_status {
    std::string answer;
    *kind = Convert(View(amount, amount_size), answer);
    *needed = answer.size();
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
  if (schedule != FENIKO_SCHEDULE_CURRENT && schedule != FENIKO_SCHEDULE_PREVIOUS)
    return FENIKO_INVALID_ARGUMENT;
  return WithSeparator(separator, separator_size, [&]() -> feniko_status {
    const TaxOutcome outcome = RunTaxCalculation(
        schedule == FENIKO_SCHEDULE_PREVIOUS ? Schedule::Previous : Schedule::Current,
        View(income, income_size));
    std::array<std::string_view, FENIKO_TAX_TEXT_COUNT> texts;
    for (std::size_t i = 0; i < kResultLineCount; ++i) {
      texts[FENIKO_TAX_FIRST_LINE + i] = outcome.lines[i];
      texts[FENIKO_TAX_FIRST_FIGURE + i] = outcome.figures[i];
    }
    texts[FENIKO_TAX_MESSAGE] = outcome.message;
    std::size_t size = 0;
    for (const std::string_view text : texts) size += text.size();
    *kind = KindOf(outcome.kind);
    *needed = size;
    if (size > buffer_size) return FENIKO_BUFFER_TOO_SMALL;
    std::size_t end = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (!texts[i].empty()) std::memcpy(buffer + end, texts[i].data(), texts[i].size());
      end += texts[i].size();
      ends[i] = end;
    }
    return FENIKO_OK;
  });
}

FENIKO_API const char* feniko_version(void) noexcept {
  return FENIKO_VERSION;
}

FENIKO_API int feniko_interface_version(void) noexcept {
  return FENIKO_INTERFACE_VERSION;
}

}  // extern "C"
