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

// DigitUnitChars in UTF-8 (the two fillers are never looked up), then 整.
constexpr std::size_t kWholeIndex = DigitUnitChars.size();
constexpr auto kUtf8 = [] {
  std::array<Utf8Char, DigitUnitChars.size() + 1> table{};
  for (std::size_t i = 0; i < DigitUnitChars.size(); ++i)
    if (IsThreeBytes(DigitUnitChars[i])) table[i] = Encode(DigitUnitChars[i]);
  table[kWholeIndex] = Encode(kWhole[0]);
  return table;
}();
static_assert(kWhole.size() == 1 && IsThreeBytes(kWhole[0]));

constexpr bool DigitsAndUnitsAreThreeBytes() {
  for (std::size_t i = 0; i < DigitUnitChars.size(); ++i)
    if ((i < 10 || i >= kFirstUnit) && !IsThreeBytes(DigitUnitChars[i])) return false;
  return true;
}
static_assert(DigitsAndUnitsAreThreeBytes());

// Field positions (0 = 10^12 yuan, 14 = fen).
constexpr std::size_t kYiPosition = 4;
constexpr std::size_t kWanPosition = 8;
constexpr std::size_t kYuanPosition = 12;
constexpr std::size_t kJiaoPosition = 13;
constexpr std::size_t kFenPosition = 14;
constexpr std::size_t kZeroIndex = 0;  // 零

constexpr bool EndsAGroup(std::size_t position) {
  return position == kYiPosition || position == kWanPosition || position == kYuanPosition;
}

// Stores a character and moves on only when `keep` holds: writing every
// candidate and choosing by the advance spares the branches that random
// digits would mispredict.
inline void Put(char*& out, std::size_t charIndex, bool keep) {
  std::memcpy(out, kUtf8[charIndex].data(), sizeof(Utf8Char));
  out += 3 * static_cast<std::size_t>(keep);
}

}  // namespace

FieldDigits FieldDigits::OfFen(std::uint64_t fen) {
  assert(fen < kFieldFenLimit);
  FieldDigits field;
  // Three independent runs of five digits rather than one of fifteen.
  constexpr std::uint64_t kFive = 100'000;
  const std::array<std::uint32_t, 3> parts = {static_cast<std::uint32_t>(fen / (kFive * kFive)),
                                              static_cast<std::uint32_t>(fen / kFive % kFive),
                                              static_cast<std::uint32_t>(fen % kFive)};
  for (std::size_t k = 0; k < parts.size(); ++k) {
    std::uint32_t part = parts[k];
    for (std::size_t i = 5; i-- > 0; part /= 10)
      field.digit[5 * k + i] = static_cast<std::uint8_t>(part % 10);
  }
  field.first = 0;
  while (field.first < kFenPosition && field.digit[field.first] == 0) ++field.first;
  return field;
}

// What the zero rules leave of the digits and units comes down to this,
// since no rule's pattern holds a nonzero digit (the rules see only where
// the zeros are):
// - in the yuan positions, a run of zeros between two nonzero digits is
//   one 零; a run that reaches the 亿, 万 or 元 position is dropped with the
//   zero digit there, and the unit of that position stays, except a 万
//   right behind 亿 (a 万 group of four zeros);
// - a zero jiao is 整 when the fen is zero too, else 零; a zero fen is
//   dropped.
// The equivalence test compares this with the rules for every length of the
// fen value and every pattern of zeros in it.
CapitalText::CapitalText(const FieldDigits& field) {
  const auto& d = field.digit;
  const std::size_t first = field.first;
  assert(first < kFieldWidth && (d[first] != 0 || first == kFenPosition));
  char* out = bytes_.data();

  const bool wanGroupBehindYi = first <= kYiPosition && d[5] == 0 && d[6] == 0 && d[7] == 0;
  for (std::size_t p = 0; p <= kYuanPosition; ++p) {
    const bool occupied = p >= first;
    const bool nonzero = d[p] != 0;
    const bool afterZeros = p > first && d[p - 1] == 0 && !EndsAGroup(p - 1);
    const bool unit =
        nonzero || (EndsAGroup(p) && occupied && !(p == kWanPosition && wanGroupBehindYi));
    Put(out, kZeroIndex, nonzero && afterZeros);
    Put(out, d[p], nonzero);
    Put(out, kFirstUnit + p, unit);
  }

  const bool jiaoOccupied = first <= kJiaoPosition;
  const std::size_t jiao = d[kJiaoPosition];
  const std::size_t fen = d[kFenPosition];
  Put(out, jiao != 0 ? jiao : fen == 0 ? kWholeIndex : kZeroIndex, jiaoOccupied);
  Put(out, kFirstUnit + kJiaoPosition, jiao != 0);
  Put(out, fen, fen != 0);
  Put(out, kFirstUnit + kFenPosition, fen != 0);
  size_ = static_cast<std::size_t>(out - bytes_.data());
}

}  // namespace feniko
