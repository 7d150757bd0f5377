#pragma once

// The pieces that WriteCapitalText puts together: the text of each pair of
// field positions in every setting it can stand in, as UTF-8, built at
// compile time from the characters of UConvert.

#include <array>
#include <cstddef>
#include <cstdint>

#include "convert/UConvert.h"

namespace feniko::capital_text {

// What the zero rules leave of the digits and units comes down to this,
// since no rule's pattern holds a nonzero digit (the rules see only where
// the zeros are):
// - a yuan position is occupied from the leading digit of the value on;
// - a nonzero digit is written with its unit, after one 零 when the position
//   before it holds an occupied zero inside the same group (the groups end
//   at the 亿, 万 and 元 positions, so no 零 crosses from one group to the
//   next);
// - a zero digit is dropped; at the end of a group its unit stays when the
//   position is occupied, except the 万 of a group of four zeros (which can
//   only stand right behind 亿);
// - a zero jiao is 整 when the fen is zero too, else 零, once a yuan digit is
//   nonzero; a zero fen is dropped.
// The equivalence test compares this with the rules for every length of the
// fen value and every pattern of zeros in it.

// A character's three UTF-8 bytes.
using Utf8Char = std::array<char, 3>;

constexpr bool IsThreeBytes(char32_t c) {
  return c >= 0x800 && c <= 0xFFFF;
}

constexpr Utf8Char Encode(char32_t c) {
  return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
          static_cast<char>(0x80 | (c & 0x3F))};
}

constexpr bool DigitsAndUnitsAreThreeBytes() {
  using UConvert::DigitUnitChars;
  for (std::size_t i = 0; i < DigitUnitChars.size(); ++i)
    if ((i < 10 || i >= UConvert::kFirstUnit) && !IsThreeBytes(DigitUnitChars[i])) return false;
  return IsThreeBytes(UConvert::kWhole[0]);
}
static_assert(UConvert::kWhole.size() == 1 && DigitsAndUnitsAreThreeBytes());

constexpr Utf8Char Digit(unsigned digit) {
  return Encode(UConvert::DigitUnitChars[digit]);
}
// The unit of a field position (0 = 10^12 yuan, 14 = fen).
constexpr Utf8Char Unit(std::size_t position) {
  return Encode(UConvert::DigitUnitChars[UConvert::kFirstUnit + position]);
}

// Field positions whose units the pieces use.
inline constexpr std::size_t kWanYiPosition = 0;
inline constexpr std::size_t kQianPosition = 1;
inline constexpr std::size_t kBaiPosition = 2;
inline constexpr std::size_t kShiPosition = 3;
inline constexpr std::size_t kYiPosition = 4;
inline constexpr std::size_t kWanPosition = 8;
inline constexpr std::size_t kYuanPosition = 12;
inline constexpr std::size_t kJiaoPosition = 13;
inline constexpr std::size_t kFenPosition = 14;

// Every piece is stored with one sixteen-byte copy, whatever its size; what
// follows overwrites the bytes behind the text.
inline constexpr std::size_t kPieceBytes = 16;

// The text of one pair of positions, up to five characters, and its size.
struct Piece {
  std::array<char, 15> text{};
  std::uint8_t size = 0;
};
static_assert(sizeof(Piece) == kPieceBytes);

// The 仟 and 佰 pair of a group, up to four characters, with the row of the
// 拾 pair's table that follows it.
struct HeadPiece {
  std::array<char, 12> text{};
  std::uint16_t tailRow = 0;
  std::uint8_t unused = 0;
  std::uint8_t size = 0;
};
static_assert(sizeof(HeadPiece) == kPieceBytes);

template <typename AnyPiece>
constexpr void Add(AnyPiece& piece, const Utf8Char& c) {
  for (std::size_t i = 0; i < c.size(); ++i) piece.text[piece.size + i] = c[i];
  piece.size += static_cast<std::uint8_t>(c.size());
}

inline constexpr std::size_t kPairs = 100;
// Rows of 128 pieces (of which 100 are used), so that a row is found with
// one shift.
template <typename AnyPiece>
using RowOf = std::array<AnyPiece, 128>;
using Row = RowOf<Piece>;

// A table of `kRows` rows of the pieces of each pair of digits:
// fill(piece, row, first digit, second digit).
template <typename AnyPiece, std::size_t kRows, typename Fill>
constexpr std::array<RowOf<AnyPiece>, kRows> ByPair(Fill fill) {
  std::array<RowOf<AnyPiece>, kRows> table{};
  for (unsigned row = 0; row < kRows; ++row)
    for (unsigned pair = 0; pair < kPairs; ++pair)
      fill(table[row][pair], row, pair / 10, pair % 10);
  return table;
}

// What stands before the 拾 pair of a group: the rows of its table.
enum Before : std::uint8_t {
  kNothingOccupied,
  kNonzeroBai,          // a nonzero 佰
  kZeroBaiNonzeroQian,  // an occupied zero 佰 behind a nonzero 仟
  kZeroBaiAndQian,      // a zero 仟 and 佰 behind an earlier group
  kBeforeCount
};

// The 仟 and 佰 pair of a group, by whether a nonzero digit comes before it.
inline constexpr auto kHeads =
    ByPair<HeadPiece, 2>([](HeadPiece& piece, unsigned seen, unsigned qian, unsigned bai) {
      if (qian != 0) {
        Add(piece, Digit(qian));
        Add(piece, Unit(kQianPosition));
      }
      if (bai != 0) {
        if (qian == 0 && seen != 0) Add(piece, Digit(0));
        Add(piece, Digit(bai));
        Add(piece, Unit(kBaiPosition));
      }
      piece.tailRow = bai != 0    ? kNonzeroBai
                      : qian != 0 ? kZeroBaiNonzeroQian
                      : seen != 0 ? kZeroBaiAndQian
                                  : kNothingOccupied;
    });

// The 拾 digit and the last digit of a group, with the group's unit: at the 万
// position it stands when a digit of the group is nonzero, at the 亿 and 元
// positions also when they are occupied.
constexpr std::array<Row, kBeforeCount> Tails(std::size_t unitPosition) {
  return ByPair<Piece, kBeforeCount>(
      [unitPosition](Piece& piece, unsigned before, unsigned shi, unsigned last) {
        if (shi != 0) {
          if (before == kZeroBaiNonzeroQian || before == kZeroBaiAndQian) Add(piece, Digit(0));
          Add(piece, Digit(shi));
          Add(piece, Unit(kShiPosition));
        }
        if (last != 0) {
          if (shi == 0 && before != kNothingOccupied) Add(piece, Digit(0));
          Add(piece, Digit(last));
        }
        const bool groupNonzero =
            shi != 0 || last != 0 || before == kNonzeroBai || before == kZeroBaiNonzeroQian;
        const bool occupied = groupNonzero || before != kNothingOccupied;
        if (unitPosition == kWanPosition ? groupNonzero : occupied) Add(piece, Unit(unitPosition));
      });
}
inline constexpr auto kYiTails = Tails(kYiPosition);
inline constexpr auto kWanTails = Tails(kWanPosition);
inline constexpr auto kYuanTails = Tails(kYuanPosition);

// The 万 of 万亿 alone, with its digit.
inline constexpr auto kTops = [] {
  std::array<Piece, 10> table{};
  for (unsigned digit = 1; digit < table.size(); ++digit) {
    Add(table[digit], Digit(digit));
    Add(table[digit], Unit(kWanYiPosition));
  }
  return table;
}();

// 角 and 分, by whether a yuan digit is nonzero.
inline constexpr auto kJiaoFens =
    ByPair<Piece, 2>([](Piece& piece, unsigned yuan, unsigned jiao, unsigned fen) {
      if (jiao != 0) {
        Add(piece, Digit(jiao));
        Add(piece, Unit(kJiaoPosition));
      } else if (yuan != 0) {
        Add(piece, fen == 0 ? Encode(UConvert::kWhole[0]) : Digit(0));
      }
      if (fen != 0) {
        Add(piece, Digit(fen));
        Add(piece, Unit(kFenPosition));
      }
    });

}  // namespace feniko::capital_text
