#include "pages/PlainAmount.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace feniko {
namespace {

constexpr std::size_t kYuanPositions = UConvert::kFieldWidth - 2;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A short compare of our own: a library call costs more than the one or two
// bytes of a separator.
bool StartsWith(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (text[i] != prefix[i]) return false;
  return true;
}

// Eight bytes at a time; byte i of the text is byte i of the word from the
// low end (where the machine stores the low byte first).
using Word = std::uint64_t;
constexpr Word kEachByte = 0x0101'0101'0101'0101;
constexpr Word kZeros = '0' * kEachByte;

Word Load(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// The first `count` bytes of a word.
constexpr Word FirstBytes(std::size_t count) {
  return count >= 8 ? ~Word{0} : (Word{1} << (8 * count)) - 1;
}

// For a line of each length up to 16: which bytes of the two words read in
// front of its end lie before the line.
constexpr auto kBeforeLine = [] {
  std::array<std::array<Word, 2>, 17> masks{};
  for (std::size_t size = 0; size < masks.size(); ++size) {
    const std::size_t before = 17 - size;
    masks[size] = {FirstBytes(before), FirstBytes(before > 8 ? before - 8 : 0)};
  }
  return masks;
}();

// Nonzero unless all eight bytes are '0'..'9' (0x30..0x39: the high half is 3,
// also after adding 6; no byte carries into the next once the first holds).
Word NotDigits(Word word) {
  constexpr Word kHighHalves = 0xF0 * kEachByte;
  return ((word & kHighHalves) ^ kZeros) | (((word + 6 * kEachByte) & kHighHalves) ^ kZeros);
}

// Digits 0..9 in the eight bytes to the four pairs 0..99 in the low four bytes.
Word PackPairs(Word digits) {
  constexpr Word kEvenBytes = 0x00FF'00FF'00FF'00FF;
  Word pairs = (digits & kEvenBytes) * 10 + (digits >> 8 & kEvenBytes);  // one pair a 16-bit lane
  pairs = (pairs | pairs >> 8) & 0x0000'FFFF'0000'FFFF;
  return (pairs | pairs >> 16) & 0xFFFF'FFFF;
}

}  // namespace

std::optional<FieldPairs> TwoDecimalPairs(std::string_view line, std::string_view separator) {
  if constexpr (std::endian::native != std::endian::little) return std::nullopt;
  const std::size_t size = line.size();
  if (size < 4 || size > 16 || separator.size() != 1 || IsDigit(separator[0])) return std::nullopt;
  const char* end = line.data() + size;
  if (end[-3] != separator[0]) return std::nullopt;
  // A 0 in front of the field, then positions 0 to 6; and positions 7 to 14,
  // which skip the separator. The bytes before the line read as 0.
  Word high = Load(end - 17);
  Word low = (Load(end - 9) & FirstBytes(6)) | (Load(end - 8) & ~FirstBytes(6));
  const auto& before = kBeforeLine[size];
  high = (high & ~before[0]) | (kZeros & before[0]);
  low = (low & ~before[1]) | (kZeros & before[1]);
  if ((NotDigits(high) | NotDigits(low)) != 0) return std::nullopt;
  return FieldPairs{PackPairs(high - kZeros) | PackPairs(low - kZeros) << 32};
}

std::optional<FieldDigits> PlainAmountDigits(std::string_view typed, std::string_view separator) {
  std::size_t yuanEnd = 0;
  while (yuanEnd < typed.size() && IsDigit(typed[yuanEnd])) ++yuanEnd;
  if (yuanEnd == 0) return std::nullopt;
  std::string_view decimals;
  if (yuanEnd < typed.size()) {
    if (!StartsWith(typed.substr(yuanEnd), separator)) return std::nullopt;
    decimals = typed.substr(yuanEnd + separator.size());
    if (decimals.size() > 2) return std::nullopt;
    for (const char c : decimals)
      if (!IsDigit(c)) return std::nullopt;
  }
  std::size_t first = 0;
  while (first + 1 < yuanEnd && typed[first] == '0') ++first;
  if (yuanEnd - first > kYuanPositions) return std::nullopt;

  FieldDigits field;
  const std::size_t shift = kYuanPositions - yuanEnd;  // from text index to field position
  for (std::size_t i = first; i < yuanEnd; ++i)
    field.digit[shift + i] = static_cast<std::uint8_t>(typed[i] - '0');
  for (std::size_t i = 0; i < decimals.size(); ++i)
    field.digit[kYuanPositions + i] = static_cast<std::uint8_t>(decimals[i] - '0');
  return field;
}

}  // namespace feniko
