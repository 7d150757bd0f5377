#include "pages/CapitalTsv.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <exception>

#include "numtext/DecimalSeparator.h"
#include "pages/ErrorDisplay.h"

namespace feniko {
namespace {

constexpr std::string_view kOk = "\tok\t";

// The first LF at or after `from`, or `end`. Eight bytes at a time: a line
// is about sixteen, too short for a library search to pay for its call (and
// WebAssembly's takes four at a time); the text has kReadableAroundLine
// readable bytes behind its end.
const char* FindNewline(const char* from, const char* end) {
  constexpr std::uint64_t kEachByte = 0x0101'0101'0101'0101;
  static_assert(kReadableAroundLine >= sizeof(std::uint64_t));
  for (; from < end; from += 8) {
    std::uint64_t word;
    std::memcpy(&word, from, sizeof word);
    word ^= '\n' * kEachByte;
    const std::uint64_t zeroBytes = (word - kEachByte) & ~word & (0x80 * kEachByte);
    if (zeroBytes != 0) {
      if constexpr (std::endian::native == std::endian::little) {
        return std::min(from + std::countr_zero(zeroBytes) / 8, end);
      } else {
        for (const char* at = from; at < end; ++at)
          if (*at == '\n') return at;
      }
    }
  }
  return end;
}

// The line that ends at `newline`, without its LF and one CR before it.
std::string_view WithoutCr(const char* start, const char* newline) {
  const auto length = static_cast<std::size_t>(newline - start);
  return {start, length - (length > 0 && newline[-1] == '\r' ? 1 : 0)};
}

}  // namespace

char* CapitalTsvWriter::WritePending(char* out, const char* limit) {
  const std::size_t size =
      std::min(pending_.size() - pendingFrom_, static_cast<std::size_t>(limit - out));
  std::memcpy(out, pending_.data() + pendingFrom_, size);
  pendingFrom_ += size;
  if (!Pending()) {
    pending_.clear();
    pendingFrom_ = 0;
  }
  return out + size;
}

char* CapitalTsvWriter::WriteGeneralLine(std::string_view line, char* out, const char* limit) {
  std::string_view kind = "ok";
  std::string shown;
  try {
    RunConversion(line, outcome_);
    if (outcome_.kind != ConvertOutcome::Kind::Result) kind = "message";
  } catch (const std::exception& failure) {
    kind = "error";
    shown = ErrorDisplayText(failure.what());
  }
  if (kind != "ok") allUsable_ = false;
  const std::string_view text = kind == "error" ? std::string_view(shown) : outcome_.text;
  const std::string_view pieces[] = {line, "\t", kind, "\t", text, "\n"};
  std::size_t size = 0;
  for (const std::string_view piece : pieces) size += piece.size();
  if (size <= static_cast<std::size_t>(limit - out)) {
    for (const std::string_view piece : pieces) {
      std::memcpy(out, piece.data(), piece.size());
      out += piece.size();
    }
    return out;
  }
  pending_.reserve(size);
  for (const std::string_view piece : pieces) pending_.append(piece);
  return WritePending(out, limit);
}

CapitalTsvWriter::Step CapitalTsvWriter::Write(std::string_view text, bool last, char* out,
                                               const char* limit) {
  const char* const start = text.data();
  const char* const end = start + text.size();
  const char* next = start;
  if (Pending()) {
    out = WritePending(out, limit);
    if (Pending()) return {0, out};
  }
  const std::string_view separator = DecimalSeparator();
  const char wordwise = WordwiseSeparator(separator);
  const auto taken = [&] { return Step{static_cast<std::size_t>(next - start), out}; };

  // One line; `room` is what the output had before it. A line goes the
  // general way, whose TSV can be kept back, when the quick way lacks room.
  // Returns whether TSV was kept back.
  const auto writeLine = [&](std::string_view line, std::size_t room) {
    const auto pairs = room >= kRoomForPlainLine && line.size() <= kReadableAroundLine
                           ? PlainAmountPairs(line, wordwise, separator)
                           : std::nullopt;
    if (!pairs) {
      out = WriteGeneralLine(line, out, limit);
      return Pending();
    }
    // The line is copied as kReadableAroundLine bytes (the text has them
    // behind each line); what lies behind it is written over next.
    std::memcpy(out, line.data(), kReadableAroundLine);
    out += line.size();
    std::memcpy(out, kOk.data(), kOk.size());
    out = WriteCapitalText(*pairs, out + kOk.size());
    *out++ = '\n';
    return false;
  };

  // Each LF is found one line ahead of the line being written: the search
  // then runs alongside the work on a line instead of waiting for it (the
  // processor overlaps them; the work per line stays the same).
  for (const char* newline = FindNewline(next, end); newline != end;) {
    const auto room = static_cast<std::size_t>(limit - out);
    // Short of room for a line the quick way, the caller hands the output
    // out first; only a call that has written nothing yet goes on.
    if (room < kRoomForPlainLine && (room == 0 || next != start)) return taken();
    const char* const following = FindNewline(newline + 1, end);
    const std::string_view line = WithoutCr(next, newline);
    next = newline + 1;
    newline = following;
    if (writeLine(line, room)) return taken();
  }
  if (last && next != end && out != limit) {
    writeLine({next, static_cast<std::size_t>(end - next)}, static_cast<std::size_t>(limit - out));
    next = end;
  }
  return taken();
}

}  // namespace feniko
