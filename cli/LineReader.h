#pragma once

// Standard input, one line at a time, in constant memory.

#include <cstddef>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "pages/PlainAmount.h"

namespace feniko::cli {

// Reads lines from a file descriptor. A line ends at LF; one CR right before
// the LF is dropped; a last line without LF still counts, and keeps a CR at
// its end. Memory holds one read block and the longest line, however many
// lines there are.
class LineReader {
 public:
  // Every line handed out has this many readable bytes in front of it and
  // behind its end, as batch work reads them.
  static constexpr std::size_t kReadableAround = kReadableAroundLine;

  // `beforeWaiting` runs each time the reader is about to wait for input.
  LineReader(int fileDescriptor, std::function<void()> beforeWaiting);

  // The next line, valid until the next call; false at the end of the input
  // (or on a read error).
  bool Next(std::string_view& line) {
    const char* start = Data() + begin_;
    const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
    if (newline == nullptr) return NextAfterReading(line);
    begin_ = static_cast<std::size_t>(newline + 1 - Data());
    line = WithoutCr(start, newline);
    return true;
  }

  // For a caller that splits the lines itself: the whole lines read and not
  // yet handed out, each with its LF, with the same readable bytes around
  // them as around a line; empty when none is complete. Drop hands them out.
  std::string_view WholeLines() const {
    const std::size_t end = wholeEnd_ > begin_ ? wholeEnd_ : begin_;
    return {Data() + begin_, end - begin_};
  }
  // Takes `size` bytes from the front of WholeLines as handed out.
  void Drop(std::size_t size) { begin_ += size; }
  // Once WholeLines is empty: reads more behind the unfinished line; false
  // at the end of the input (or on a read error), when what is left, if
  // anything, is the last line, which Next hands out.
  bool ReadMore();

  // A line of WholeLines that ends at `newline`, without its LF (and CR).
  static std::string_view WithoutCr(const char* start, const char* newline) {
    const auto length = static_cast<std::size_t>(newline - start);
    return {start, length - (length > 0 && newline[-1] == '\r' ? 1 : 0)};
  }

 private:
  char* Data() { return buffer_.data() + kReadableAround; }
  const char* Data() const { return buffer_.data() + kReadableAround; }
  std::size_t Capacity() const { return buffer_.size() - 2 * kReadableAround; }
  bool NextAfterReading(std::string_view& line);
  bool Fill();

  int fd_;
  std::function<void()> beforeWaiting_;
  // The text read, [begin_, end_) not yet handed out, between two spare
  // margins. It grows only for a line longer than a read block.
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  // Behind the last LF read (or 0 when none is after the front).
  std::size_t wholeEnd_ = 0;
  bool atEnd_ = false;
};

}  // namespace feniko::cli
