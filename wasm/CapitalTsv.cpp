#include "wasm/CapitalTsv.h"

#include <cstring>
#include <exception>

#include "numtext/DecimalSeparator.h"
#include "pages/Conversion.h"
#include "pages/ErrorDisplay.h"
#include "pages/PlainAmount.h"

namespace feniko::wasm {
namespace {

void GeneralLine(std::string_view line, ConvertOutcome& outcome, std::string& out) {
  std::string_view kind;
  std::string shown;
  try {
    RunConversion(line, outcome);
    kind = outcome.kind == ConvertOutcome::Kind::Result ? "ok" : "message";
  } catch (const std::exception& failure) {
    kind = "error";
    shown = ErrorDisplayText(failure.what());
  }
  out.append(line).append("\t").append(kind).append("\t");
  out.append(kind == "error" ? std::string_view(shown) : std::string_view(outcome.text));
  out.push_back('\n');
}

}  // namespace

void CapitalTsv(std::string_view text, std::string& out) {
  out.clear();
  const char separator = WordwiseSeparator(DecimalSeparator());
  constexpr std::string_view kOk = "\tok\t";
  // The most a plain line adds: itself (16 bytes at most), the kind, the text
  // and the spare bytes the writer may overwrite.
  constexpr std::size_t kLineRoom = 16 + kOk.size() + kCapitalTextMaxBytes + kCapitalTextSpareBytes + 1;
  ConvertOutcome outcome;

  const char* next = text.data();
  const char* const end = next + text.size();
  while (next != end) {
    const auto* newline = static_cast<const char*>(std::memchr(next, '\n', end - next));
    const char* lineEnd = newline != nullptr ? newline : end;
    std::string_view line(next, static_cast<std::size_t>(lineEnd - next));
    if (newline != nullptr && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    next = newline != nullptr ? newline + 1 : end;

    const auto pairs = separator != '\0' ? TwoDecimalPairs(line, separator) : std::nullopt;
    if (!pairs) {
      GeneralLine(line, outcome, out);
      continue;
    }
    const std::size_t used = out.size();
    out.resize(used + kLineRoom);
    char* put = out.data() + used;
    std::memcpy(put, line.data(), line.size());
    put += line.size();
    std::memcpy(put, kOk.data(), kOk.size());
    put = WriteCapitalText(*pairs, put + kOk.size());
    *put++ = '\n';
    out.resize(static_cast<std::size_t>(put - out.data()));
  }
}

}  // namespace feniko::wasm
