/*
 * Builds the whole TSV of a text in one growing buffer: Write splits the text at LF, writes a
 * plain amount's line straight into reserved room through WriteCapitalText, and hands any other
 * line to AppendGeneralLine, which runs the page's conversion and records ok, message or error.
 * The buffer is reused between calls, so the returned view lasts only until the next Write.
 */
#include "wasm/CapitalTsv.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>

#include "numtext/DecimalSeparator.h"
#include "pages/ErrorDisplay.h"
#include "wasm/PlainCapital.h"

namespace feniko::wasm {

// Grows to at least double, so appending stays cheap on average; e.g. capacity 100, size 90 and 20
// bytes give max(200, 110) = 200. Only the used size_ bytes are copied.
char* CapitalTsv::Room(std::size_t bytes) {
  if (capacity_ - size_ < bytes) {
    const std::size_t capacity = std::max(2 * capacity_, size_ + bytes);
    std::unique_ptr<char[]> data(new char[capacity]);
    if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
  }
  return data_.get() + size_;
}

void CapitalTsv::Append(std::string_view bytes) {
  std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
  size_ += bytes.size();
}

void CapitalTsv::AppendGeneralLine(std::string_view line) {
  std::string_view kind = "ok";
  std::string shown;
  try {
    RunConversion(line, outcome_);
    if (outcome_.kind != ConvertOutcome::Kind::Result) kind = "message";
  } catch (const std::exception& failure) {
    kind = "error";
    shown = ErrorDisplayText(failure.what());
  }
  Append(line);
  Append("\t");
  Append(kind);
  Append("\t");
  Append(kind == "error" ? std::string_view(shown) : std::string_view(outcome_.text));
  Append("\n");
}

std::string_view CapitalTsv::Write(std::string_view text) {
  // Resetting the size keeps the old allocation for reuse.
  size_ = 0;
  // Most lines are plain amounts: their answer is about six times their size.
  Room(text.size() * 6);
  const char separator = WordwiseSeparator(DecimalSeparator());
  constexpr std::string_view kOk = "\tok\t";

  const char* next = text.data();
  const char* const end = next + text.size();
  while (next != end) {
    const auto* newline =
        static_cast<const char*>(std::memchr(next, '\n', static_cast<std::size_t>(end - next)));
    const char* const lineEnd = newline != nullptr ? newline : end;
    std::string_view line(next, static_cast<std::size_t>(lineEnd - next));
    if (newline != nullptr && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    next = newline != nullptr ? newline + 1 : end;

    if (const auto pairs = PlainFieldPairs(line, separator)) {
      // Reserves the worst case up front so that the copies and WriteCapitalText need no bounds
      // checks; size_ is then set from where writing stopped.
      char* out =
          Room(line.size() + kOk.size() + kCapitalTextMaxBytes + kCapitalTextSpareBytes + 1);
      std::memcpy(out, line.data(), line.size());
      out += line.size();
      std::memcpy(out, kOk.data(), kOk.size());
      out = WriteCapitalText(*pairs, out + kOk.size());
      *out++ = '\n';
      size_ = static_cast<std::size_t>(out - data_.get());
      continue;
    }
    AppendGeneralLine(line);
  }
  return {data_.get(), size_};
}

}  // namespace feniko::wasm
