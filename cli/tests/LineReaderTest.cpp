#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "cli/LineReader.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace feniko::cli {
namespace {

// A pipe whose far end is written by a thread in pieces of `piece` bytes, as a
// program feeding us would write, then closed.
class FedPipe {
 public:
  FedPipe(std::string text, std::size_t piece) {
#if defined(_WIN32)
    EXPECT_EQ(_pipe(fds_, 4096, _O_BINARY), 0);
#else
    EXPECT_EQ(pipe(fds_), 0);
#endif
    writer_ = std::thread([this, text = std::move(text), piece] {
      for (std::size_t at = 0; at < text.size(); at += piece) {
        const std::size_t size = std::min(piece, text.size() - at);
#if defined(_WIN32)
        EXPECT_EQ(_write(fds_[1], text.data() + at, static_cast<unsigned>(size)),
                  static_cast<int>(size));
#else
        EXPECT_EQ(write(fds_[1], text.data() + at, size), static_cast<ssize_t>(size));
#endif
      }
      Close(fds_[1]);
    });
  }
  ~FedPipe() {
    writer_.join();
    Close(fds_[0]);
  }
  FedPipe(const FedPipe&) = delete;
  FedPipe& operator=(const FedPipe&) = delete;

  int ReadEnd() const {
    return fds_[0];
  }

 private:
  static void Close(int fd) {
#if defined(_WIN32)
    _close(fd);
#else
    close(fd);
#endif
  }

  int fds_[2] = {-1, -1};
  std::thread writer_;
};

// The lines as the reader promises them: split at LF, one CR before the LF
// dropped, a last line without LF kept as it is.
std::vector<std::string> ExpectedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t newline; (newline = text.find('\n', start)) != std::string::npos;) {
    std::string line = text.substr(start, newline - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = newline + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Touches the bytes that every line has around it, so that the address
// sanitizer sees a line handed out at the edge of the reader's memory.
void TouchAround(std::string_view line) {
  volatile char sum = 0;
  for (std::size_t i = 1; i <= LineReader::kReadableAround; ++i)
    sum = static_cast<char>(sum + line.data()[-static_cast<std::ptrdiff_t>(i)] +
                            line.data()[line.size() + i - 1]);
}

std::vector<std::string> ReadWithNext(int fd) {
  LineReader reader(fd, nullptr);
  std::vector<std::string> lines;
  for (std::string_view line; reader.Next(line);) {
    TouchAround(line);
    lines.emplace_back(line);
  }
  return lines;
}

// The way batch work reads: whole lines split by the caller, then more read,
// and the last line without LF through Next.
std::vector<std::string> ReadInRuns(int fd) {
  LineReader reader(fd, nullptr);
  std::vector<std::string> lines;
  do {
    const std::string_view run = reader.WholeLines();
    EXPECT_TRUE(run.empty() || run.back() == '\n');
    for (const char* start = run.data(); start != run.data() + run.size();) {
      const auto* newline = static_cast<const char*>(
          std::memchr(start, '\n', static_cast<std::size_t>(run.data() + run.size() - start)));
      const std::string_view line = LineReader::WithoutCr(start, newline);
      TouchAround(line);
      lines.emplace_back(line);
      start = newline + 1;
    }
    reader.Drop(run.size());
  } while (reader.ReadMore());
  std::string_view last;
  if (reader.Next(last)) {
    TouchAround(last);
    lines.emplace_back(last);
  }
  EXPECT_FALSE(reader.Next(last));
  return lines;
}

struct ReaderCase {
  const char* name;
  std::string text;
};

void PrintTo(const ReaderCase& c, std::ostream* os) {
  *os << c.name;
}

std::string ManyLines() {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += std::string(static_cast<std::size_t>(i % 19), '7') + "\n";
  return text;
}

class LineReaderTest : public testing::TestWithParam<ReaderCase> {};

// Each text is fed in pieces of several sizes, so that lines are cut at every
// kind of place, and read both ways.
TEST_P(LineReaderTest, HandsOutTheLinesHoweverTheyArrive) {
  const std::string& text = GetParam().text;
  const std::vector<std::string> expected = ExpectedLines(text);
  for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{65536 + 3}}) {
    if (piece == 1 && text.size() > 100000) continue;
    SCOPED_TRACE("pieces of " + std::to_string(piece) + " bytes");
    {
      const FedPipe pipe(text, piece);
      EXPECT_EQ(ReadWithNext(pipe.ReadEnd()), expected);
    }
    {
      const FedPipe pipe(text, piece);
      EXPECT_EQ(ReadInRuns(pipe.ReadEnd()), expected);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineReaderTest,
    testing::Values(ReaderCase{"Empty", ""}, ReaderCase{"EmptyLines", "\n\n\r\n"},
                    ReaderCase{"CrLfAndNoLastLf", "105.30\r\n7\n\r8\r"},
                    ReaderCase{"ManyShortLines", ManyLines()},
                    // Longer than a read block, between short lines and at the end.
                    ReaderCase{"LongLines", "1\n" + std::string(200000, '2') + "\n3\n" +
                                                std::string(140000, '4')}),
    [](const testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace feniko::cli
