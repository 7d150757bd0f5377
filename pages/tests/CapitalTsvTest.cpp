#include "pages/CapitalTsv.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "numtext/DecimalSeparator.h"

namespace feniko {
namespace {

constexpr std::string_view kInvalid = "请检查输入的小写金额是否有效。";

// `text` with the readable bytes the writer may read around it, holding what
// a plain amount would be made of, so that reading them would show.
struct PaddedText {
  explicit PaddedText(std::string_view text)
      : bytes(std::string(kReadableAroundLine, '5') + std::string(text) +
              std::string(kReadableAroundLine, '5')) {}
  std::string_view View(std::size_t from, std::size_t to) const {
    return std::string_view(bytes).substr(kReadableAroundLine + from, to - from);
  }
  std::string bytes;
};

// The TSV of `text` arriving in pieces of `piece` bytes, as a stream does;
// the lines ended by LF of what has arrived are handed to the writer, the
// rest waits for the next piece. The output is taken in pieces of `room`
// bytes.
std::string Tsv(std::string_view text, std::size_t piece, std::size_t room,
                bool* allUsable = nullptr) {
  CapitalTsvWriter writer;
  std::string tsv;
  std::vector<char> output(room);
  std::size_t from = 0;
  for (std::size_t arrived = 0; arrived < text.size() || from < text.size();) {
    arrived = std::min(text.size(), arrived + piece);
    const bool last = arrived == text.size();
    const std::size_t lastNewline = text.rfind('\n', arrived - 1);
    const std::size_t to =
        last ? arrived
             : (lastNewline == std::string_view::npos || lastNewline < from ? from
                                                                            : lastNewline + 1);
    // A copy of the lines handed over: no more of the text is readable.
    const PaddedText padded(text.substr(from, to - from));
    std::string_view lines = padded.View(0, to - from);
    do {
      const CapitalTsvWriter::Step step =
          writer.Write(lines, last, output.data(), output.data() + output.size());
      tsv.append(output.data(), step.end);
      lines.remove_prefix(step.taken);
    } while (!lines.empty() || writer.Pending());
    from = to;
    if (last) break;
  }
  if (allUsable != nullptr) *allUsable = writer.AllUsable();
  return tsv;
}

TEST(CapitalTsv, WritesEachLineAsTheConversionPageAnswersIt) {
  const std::string expected = std::string("105.30\tok\t壹佰零伍元叁角\n") +
                               "-5\terror\t'-' is not a valid integer value.\n" + "😀\tmessage\t" +
                               std::string(kInvalid) + "\n" + "\tmessage\t" +
                               std::string(kInvalid) + "\n" + "0001.5\tok\t壹元伍角\n" +
                               "7\r\tmessage\t" + std::string(kInvalid) + "\n";
  bool allUsable = true;
  EXPECT_EQ(Tsv("105.30\r\n-5\n😀\n\n0001.5\n7\r", 1 << 20, 1 << 20, &allUsable), expected);
  EXPECT_FALSE(allUsable);
  EXPECT_EQ(Tsv("", 1 << 20, 1 << 20), "");
  EXPECT_EQ(Tsv("1.00\n2", 1 << 20, 1 << 20, &allUsable), "1.00\tok\t壹元整\n2\tok\t贰元整\n");
  EXPECT_TRUE(allUsable);
}

// However the text arrives and however small the room, the same bytes: lines
// split across pieces (a CR LF among them), the last line without LF, a line
// whose TSV is longer than the room.
TEST(CapitalTsv, GivesTheSameBytesWhateverThePiecesOfInputAndOutput) {
  const std::string text =
      "105.30\r\n9999999999999.99\n" + std::string(300, '9') + "\n-5\n12345678.9\r\n\n0.07\n1,5\n3";
  const std::string whole = Tsv(text, text.size(), 1 << 20);
  for (const std::size_t piece : {1, 2, 3, 7, 16, 17, 64}) {
    for (const std::size_t room :
         {std::size_t{1}, std::size_t{5}, std::size_t{64}, CapitalTsvWriter::kRoomForPlainLine,
          CapitalTsvWriter::kRoomForPlainLine + 1, std::size_t{4096}}) {
      EXPECT_EQ(Tsv(text, piece, room), whole) << "pieces of " << piece << ", room " << room;
    }
  }
}

TEST(CapitalTsv, ReadsWithTheDecimalSeparatorInForce) {
  const SavedDecimalSeparator saved;
  SetDecimalSeparator(",");
  EXPECT_EQ(Tsv("2,50\n2.50\n", 1 << 20, 1 << 20),
            "2,50\tok\t贰元伍角\n2.50\tmessage\t" + std::string(kInvalid) + "\n");
  SetDecimalSeparator("٫");
  EXPECT_EQ(Tsv("1٫5\n", 1 << 20, 1 << 20), "1٫5\tok\t壹元伍角\n");
}

}  // namespace
}  // namespace feniko
