#include "convert/CapitalText.h"

#include <cassert>
#include <cstring>

#include "convert/FieldFen.h"

namespace feniko {
namespace {

using namespace UConvert;

using Utf8Char = std::array<char, 3>;

// Every character written here lies in U+0800..U+FFFF.
constexpr Utf8Char Encode(char32_t c) {
  return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
          static_cast<char>(0x80 | (c & 0x3F))};
}

constexpr bool IsThreeBytes(char32_t c) {
  return c >= 0x800 && c <= 0xFFFF;
}

// DigitUnitChars in UTF-8 (the two fillers are never looked up).
constexpr auto kUtf8 = [] {
  std::array<Utf8Char, DigitUnitChars.size()> table{};
  for (std::size_t i = 0; i < DigitUnitChars.size(); ++i)
    if (IsThreeBytes(DigitUnitChars[i])) table[i] = Encode(DigitUnitChars[i]);
  return table;
}();
constexpr Utf8Char kWholeUtf8 = Encode(kWhole[0]);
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
constexpr std::size_t kZeroDigit = 0;

constexpr bool EndsAGroup(std::size_t position) {
  return position == kYiPosition || position == kWanPosition || position == kYuanPosition;
}

}  // namespace

void CapitalText::Put(std::size_t charIndex) {
  std::memcpy(bytes_.data() + size_, kUtf8[charIndex].data(), 3);
  size_ += 3;
}

void CapitalText::PutWhole() {
  std::memcpy(bytes_.data() + size_, kWholeUtf8.data(), 3);
  size_ += 3;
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
CapitalText::CapitalText(std::uint64_t fen) {
  assert(fen < kFieldFenLimit);
  std::array<std::size_t, kFieldWidth> digits{};
  std::size_t first = kFieldWidth;
  do {
    digits[--first] = static_cast<std::size_t>(fen % 10);
    fen /= 10;
  } while (fen != 0);

  bool zerosPending = false;
  bool afterYi = false;
  for (std::size_t p = first; p <= kYuanPosition; ++p) {
    const std::size_t unit = kFirstUnit + p;
    if (digits[p] != kZeroDigit) {
      if (zerosPending) Put(kZeroDigit);
      Put(digits[p]);
      Put(unit);
      zerosPending = false;
      afterYi = p == kYiPosition;
    } else if (EndsAGroup(p)) {
      if (!(p == kWanPosition && afterYi)) Put(unit);
      zerosPending = false;
      afterYi = p == kYiPosition;
    } else {
      zerosPending = true;
    }
  }

  const std::size_t fenDigit = digits[kFenPosition];
  if (first <= kJiaoPosition) {
    const std::size_t jiao = digits[kJiaoPosition];
    if (jiao != kZeroDigit) {
      Put(jiao);
      Put(kFirstUnit + kJiaoPosition);
    } else if (fenDigit == kZeroDigit) {
      PutWhole();
    } else {
      Put(kZeroDigit);
    }
  }
  if (fenDigit != kZeroDigit) {
    Put(fenDigit);
    Put(kFirstUnit + kFenPosition);
  }
}

}  // namespace feniko
