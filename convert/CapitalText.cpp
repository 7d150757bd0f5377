#include "convert/CapitalText.h"

#include <cassert>
#include <cstring>

#include "convert/FieldFen.h"

namespace feniko {
namespace {

using namespace UConvert;

// A character's three UTF-8 bytes and a spare one, so that it is stored
// with one four-byte copy; the next character overwrites the spare byte.
using Utf8Char = std::array<char, 4>;

constexpr bool IsThreeBytes(char32_t c) {
  return c >= 0x800 && c <= 0xFFFF;
}

constexpr Utf8Char Encode(char32_t c) {
  return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
          static_cast<char>(0x80 | (c & 0x3F)), 0};
}

constexpr bool DigitsAndUnitsAreThreeBytes() {
  for (std::size_t i = 0; i < DigitUnitChars.size(); ++i)
    if ((i < 10 || i >= kFirstUnit) && !IsThreeBytes(DigitUnitChars[i])) return false;
  return IsThreeBytes(kWhole[0]);
}
static_assert(kWhole.size() == 1 && DigitsAndUnitsAreThreeBytes());

constexpr Utf8Char Digit(unsigned digit) {
  return Encode(DigitUnitChars[digit]);
}
constexpr Utf8Char Unit(std::size_t position) {
  return Encode(DigitUnitChars[kFirstUnit + position]);
}
constexpr Utf8Char kZeroChar = Digit(0);

// Field positions (0 = 10^12 yuan, 14 = fen) whose units the pieces use.
constexpr std::size_t kWanYiPosition = 0;
constexpr std::size_t kQianPosition = 1;
constexpr std::size_t kBaiPosition = 2;
constexpr std::size_t kShiPosition = 3;
constexpr std::size_t kYiPosition = 4;
constexpr std::size_t kWanPosition = 8;
constexpr std::size_t kYuanPosition = 12;
constexpr std::size_t kJiaoPosition = 13;
constexpr std::size_t kFenPosition = 14;

// The text of one pair of positions, stored with one sixteen-byte copy; what
// follows overwrites the bytes behind the text.
struct Piece {
  std::array<char, 12> text{};
  // For the 仟 and 佰 pair of a group: the row of the 拾 pair's table.
  std::uint8_t next = 0;
  // For the 拾 pair and the last position of a group: the size of the group's
  // unit at the 亿 or 元 position, and at the 万 position.
  std::uint8_t unitSize = 0;
  std::uint8_t wanUnitSize = 0;
  std::uint8_t size = 0;

  constexpr void Add(const Utf8Char& c) {
    for (std::size_t i = 0; i < 3; ++i) text[size + i] = c[i];
    size += 3;
  }
};
static_assert(sizeof(Piece) == 16);

// Rows of 128 pieces (of which 100 are used), so that a row is found with
// one shift.
using Row = std::array<Piece, 128>;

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

// What stands before the 拾 pair of a group.
enum Before : std::uint8_t {
  kNothingOccupied,
  kNonzeroBai,          // a nonzero 佰
  kZeroBaiNonzeroQian,  // an occupied zero 佰 behind a nonzero 仟
  kZeroBaiAndQian,      // a zero 仟 and 佰 behind an earlier group
  kBeforeCount
};

// The 仟 and 佰 pair of a group, by whether a nonzero digit comes before it.
constexpr auto kThousandsHundreds = [] {
  std::array<Row, 2> table{};
  for (unsigned seen = 0; seen < 2; ++seen) {
    for (unsigned pair = 0; pair < 100; ++pair) {
      const unsigned qian = pair / 10, bai = pair % 10;
      Piece& piece = table[seen][pair];
      if (qian != 0) {
        piece.Add(Digit(qian));
        piece.Add(Unit(kQianPosition));
      }
      if (bai != 0) {
        if (qian == 0 && seen != 0) piece.Add(kZeroChar);
        piece.Add(Digit(bai));
        piece.Add(Unit(kBaiPosition));
      }
      piece.next = bai != 0    ? kNonzeroBai
                   : qian != 0 ? kZeroBaiNonzeroQian
                   : seen != 0 ? kZeroBaiAndQian
                               : kNothingOccupied;
    }
  }
  return table;
}();

// The 拾 digit and the last digit of a group, with the size of the group's
// unit: it stands when a digit of the group is nonzero, and at the 亿 and 元
// positions also when they are occupied.
constexpr auto kTensOnes = [] {
  std::array<Row, kBeforeCount> table{};
  for (unsigned before = 0; before < kBeforeCount; ++before) {
    for (unsigned pair = 0; pair < 100; ++pair) {
      const unsigned shi = pair / 10, last = pair % 10;
      Piece& piece = table[before][pair];
      if (shi != 0) {
        if (before == kZeroBaiNonzeroQian || before == kZeroBaiAndQian) piece.Add(kZeroChar);
        piece.Add(Digit(shi));
        piece.Add(Unit(kShiPosition));
      }
      if (last != 0) {
        if (shi == 0 && before != kNothingOccupied) piece.Add(kZeroChar);
        piece.Add(Digit(last));
      }
      const bool groupNonzero = pair != 0 || before == kNonzeroBai || before == kZeroBaiNonzeroQian;
      piece.unitSize = groupNonzero || before != kNothingOccupied ? 3 : 0;
      piece.wanUnitSize = groupNonzero ? 3 : 0;
    }
  }
  return table;
}();

// 角 and 分, by whether a yuan digit is nonzero.
constexpr auto kJiaoFen = [] {
  std::array<Row, 2> table{};
  for (unsigned yuan = 0; yuan < 2; ++yuan) {
    for (unsigned pair = 0; pair < 100; ++pair) {
      const unsigned jiao = pair / 10, fen = pair % 10;
      Piece& piece = table[yuan][pair];
      if (jiao != 0) {
        piece.Add(Digit(jiao));
        piece.Add(Unit(kJiaoPosition));
      } else if (yuan != 0) {
        piece.Add(fen == 0 ? Encode(kWhole[0]) : kZeroChar);
      }
      if (fen != 0) {
        piece.Add(Digit(fen));
        piece.Add(Unit(kFenPosition));
      }
    }
  }
  return table;
}();

constexpr Utf8Char kWanYi = Unit(kWanYiPosition);
constexpr Utf8Char kYi = Unit(kYiPosition);
constexpr Utf8Char kWan = Unit(kWanPosition);
constexpr Utf8Char kYuan = Unit(kYuanPosition);

inline char* Put(char* out, const Piece& piece) {
  std::memcpy(out, &piece, sizeof piece);
  return out + piece.size;
}

// The unit is always stored and kept by the advance: that spares a branch
// that random digits would mispredict.
inline char* PutUnit(char* out, const Utf8Char& unit, std::size_t size) {
  std::memcpy(out, unit.data(), unit.size());
  return out + size;
}

// A group of four positions: the 仟 佰 pair, the 拾 pair and the unit.
inline char* Group(char* out, unsigned high, unsigned low, bool seen, const Utf8Char& unit,
                   bool wanGroup) {
  const Piece& first = kThousandsHundreds[seen][high];
  out = Put(out, first);
  const Piece& second = kTensOnes[first.next][low];
  out = Put(out, second);
  return PutUnit(out, unit, wanGroup ? second.wanUnitSize : second.unitSize);
}

}  // namespace

FieldDigits FieldDigits::OfFen(std::uint64_t fen) {
  assert(fen < kFieldFenLimit);
  FieldDigits field;
  for (std::size_t i = kFieldWidth; i-- > 0; fen /= 10)
    field.digit[i] = static_cast<std::uint8_t>(fen % 10);
  return field;
}

FieldPairs FieldPairs::Of(const FieldDigits& field) {
  const auto& d = field.digit;
  FieldPairs pairs;
  pairs.pair[0] = d[0];
  for (std::size_t i = 1; i < pairs.pair.size(); ++i)
    pairs.pair[i] = static_cast<std::uint16_t>(10u * d[2 * i - 1] + d[2 * i]);
  return pairs;
}

FieldPairs FieldPairs::OfFen(std::uint64_t fen) {
  assert(fen < kFieldFenLimit);
  // Positions 0 to 6 and 7 to 14, each in 32 bits.
  const auto high = static_cast<std::uint32_t>(fen / 100'000'000);
  const auto low = static_cast<std::uint32_t>(fen % 100'000'000);
  const std::array<std::uint32_t, 8> pairs = {
      high / 1'000'000, high / 10'000 % 100, high / 100 % 100, high % 100,
      low / 1'000'000,  low / 10'000 % 100,  low / 100 % 100,  low % 100};
  FieldPairs field;
  for (std::size_t i = 0; i < pairs.size(); ++i)
    field.pair[i] = static_cast<std::uint16_t>(pairs[i]);
  return field;
}

char* WriteCapitalText(const FieldPairs& field, char* out) {
  const auto& p = field.pair;
  // Whether a digit before the 亿 group, the 万 group, the 元 group and the
  // jiao is nonzero.
  const unsigned beforeYi = p[0];
  const unsigned beforeWan = beforeYi | p[1] | p[2];
  const unsigned beforeYuan = beforeWan | p[3] | p[4];
  const unsigned yuan = beforeYuan | p[5] | p[6];

  // The 万 of 万亿 alone, as the last position of a group.
  const Piece& top = kTensOnes[kNothingOccupied][p[0]];
  out = PutUnit(Put(out, top), kWanYi, top.unitSize);
  out = Group(out, p[1], p[2], beforeYi != 0, kYi, false);
  out = Group(out, p[3], p[4], beforeWan != 0, kWan, true);
  out = Group(out, p[5], p[6], beforeYuan != 0, kYuan, false);
  return Put(out, kJiaoFen[yuan != 0][p[7]]);
}

}  // namespace feniko
