#include "cli/LineReader.h"

#include <cassert>
#include <cerrno>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace feniko::cli {

namespace {
constexpr std::size_t kBlock = std::size_t{1} << 16;
}

LineReader::LineReader(int fileDescriptor, std::function<void()> beforeWaiting)
    : fd_(fileDescriptor),
      beforeWaiting_(std::move(beforeWaiting)),
      buffer_(kBlock + 2 * kReadableAround) {}

// Reads behind end_, as much as fits.
bool LineReader::Fill() {
  if (beforeWaiting_) beforeWaiting_();
  for (;;) {
    const std::size_t room = Capacity() - end_;
#if defined(_WIN32)
    const auto count = _read(fd_, Data() + end_, static_cast<unsigned>(room));
#else
    const auto count = read(fd_, Data() + end_, room);
#endif
    if (count > 0) {
      // Only the new bytes are searched: the ones before hold no LF.
      const std::size_t start = end_;
      end_ += static_cast<std::size_t>(count);
      for (std::size_t i = end_; i > start; --i) {
        if (Data()[i - 1] == '\n') {
          wholeEnd_ = i;
          break;
        }
      }
      return true;
    }
    if (count < 0 && errno == EINTR) continue;
    atEnd_ = true;
    return false;
  }
}

// [begin_, end_) holds no LF: it moves to the front, and the block is filled
// behind it (and made larger first if the line fills it).
bool LineReader::ReadMore() {
  assert(wholeEnd_ <= begin_);
  if (atEnd_) return false;
  const std::size_t kept = end_ - begin_;
  std::memmove(Data(), Data() + begin_, kept);
  begin_ = 0;
  end_ = kept;
  wholeEnd_ = 0;
  if (kept == Capacity()) buffer_.resize(buffer_.size() + Capacity());
  return Fill();
}

bool LineReader::NextAfterReading(std::string_view& line) {
  for (;;) {
    const std::size_t searched = end_ - begin_;
    if (!ReadMore()) {
      if (begin_ == end_) return false;
      line = std::string_view(Data() + begin_, end_ - begin_);
      begin_ = end_;
      return true;
    }
    const char* start = Data();
    const auto* newline =
        static_cast<const char*>(std::memchr(start + searched, '\n', end_ - searched));
    if (newline != nullptr) {
      begin_ = static_cast<std::size_t>(newline + 1 - start);
      line = WithoutCr(start, newline);
      return true;
    }
  }
}

}  // namespace feniko::cli
