#pragma once

// The capital text of a fen value, written straight as UTF-8 into a fixed
// buffer: no allocation and no pass over the text after it is written.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "convert/CapitalTextPieces.h"
#include "convert/UConvert.h"

namespace feniko {

// The fifteen positions of the field, 10^12 yuan first, a digit in each (the
// blanks left of the value hold 0 too).
struct FieldDigits {
  std::array<std::uint8_t, UConvert::kFieldWidth> digit{};

  // `fen` below 10^15.
  static FieldDigits OfFen(std::uint64_t fen);
};

// The field read two positions at a time, as the numbers 0..99: a 0 in front
// of the 10^12 yuan position makes the fifteen positions eight pairs, and then
// every pair lies inside one group of the text: (-, 万) (仟 佰) (拾 亿) (仟 佰)
// (拾 万) (仟 佰) (拾 元) (角 分). Four pairs share a word, sixteen bits each,
// pair 0 and pair 4 in the low bits: a reader of digits fills a word at once.
struct FieldPairs {
  std::array<std::uint64_t, 2> words{};

  unsigned pair(std::size_t i) const {
    return static_cast<unsigned>(words[i / 4] >> (16 * (i % 4)) & 0xFFFF);
  }
  bool operator==(const FieldPairs&) const = default;

  static FieldPairs Of(const FieldDigits& field);
  // `fen` below 10^15.
  static FieldPairs OfFen(std::uint64_t fen);
};

// Every capital character takes three bytes in UTF-8; a text never holds
// more than a digit and a unit per field position.
inline constexpr std::size_t kCapitalTextMaxBytes = 3 * 2 * UConvert::kFieldWidth;
// WriteCapitalText stores pieces of sixteen bytes; past the end of the text
// it may overwrite this many bytes more.
inline constexpr std::size_t kCapitalTextSpareBytes = capital_text::kPieceBytes;

namespace capital_text {

template <typename AnyPiece>
inline char* Put(char* out, const AnyPiece& piece) {
  std::memcpy(out, &piece, kPieceBytes);
  return out + piece.size;
}

// A group of four positions: the 仟 佰 pair, then the 拾 pair with the unit.
inline char* Group(char* out, unsigned head, unsigned tail, bool seen,
                   const std::array<Row, kBeforeCount>& tails) {
  const HeadPiece& first = kHeads[seen][head];
  return Put(Put(out, first), tails[first.tailRow][tail]);
}

}  // namespace capital_text

// Writes the capital text of `field` at `out` and returns its end. `out` must
// have room for kCapitalTextMaxBytes + kCapitalTextSpareBytes. Inline: it is
// the inner loop of batch work.
inline char* WriteCapitalText(const FieldPairs& field, char* out) {
  using namespace capital_text;
  const std::uint64_t high = field.words[0], low = field.words[1];
  // Whether a digit before the 亿 group, the 万 group, the 元 group and the
  // jiao is nonzero.
  constexpr std::uint64_t kFirstPair = 0xFFFF, kFirstThreePairs = 0xFFFF'FFFF'FFFF;
  const bool beforeYi = (high & kFirstPair) != 0;
  const bool beforeWan = (high & kFirstThreePairs) != 0;
  const bool beforeYuan = (high | (low & kFirstPair)) != 0;
  const bool yuan = (high | (low & kFirstThreePairs)) != 0;
  for (std::size_t i = 0; i < 8; ++i) assert(field.pair(i) < (i == 0 ? 10 : kPairs));

  out = Put(out, kTops[field.pair(0)]);
  out = Group(out, field.pair(1), field.pair(2), beforeYi, kYiTails);
  out = Group(out, field.pair(3), field.pair(4), beforeWan, kWanTails);
  out = Group(out, field.pair(5), field.pair(6), beforeYuan, kYuanTails);
  return Put(out, kJiaoFens[yuan][field.pair(7)]);
}

class CapitalText {
 public:
  static constexpr std::size_t kMaxBytes = kCapitalTextMaxBytes;

  explicit CapitalText(const FieldPairs& field)
      : size_(static_cast<std::size_t>(WriteCapitalText(field, bytes_.data()) - bytes_.data())) {}
  explicit CapitalText(const FieldDigits& field) : CapitalText(FieldPairs::Of(field)) {}
  // `fen` below 10^15.
  explicit CapitalText(std::uint64_t fen) : CapitalText(FieldPairs::OfFen(fen)) {}

  std::string_view view() const { return {bytes_.data(), size_}; }

 private:
  std::array<char, kMaxBytes + kCapitalTextSpareBytes> bytes_;
  std::size_t size_ = 0;
};

}  // namespace feniko
