#pragma once

// A shortcut for the amounts that batch work mostly holds: plain digits with
// at most two decimals name their fen value exactly, so the conversion can
// take it from the text.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "convert/CapitalText.h"

namespace feniko {

// The readable bytes that batch work keeps in front of every line and behind
// its end (whatever they hold): a line of up to this many bytes is read and
// copied in whole words, without a check of its length per byte.
inline constexpr std::size_t kReadableAroundLine = 16;

// The field digits of a text of the form digits [separator [digit [digit]]],
// at least one digit before the separator and at most thirteen from its
// first nonzero one (below 10^13 yuan); any other text gives nullopt and
// goes the general way.
//   "105.30" -> 10530 fen    "007" -> 700 fen    "5." -> 500 fen
//   " 5", "+5", "-5", ".5", "5.001", "1e3", "10000000000000" -> nullopt
// The general way gives the same fen value for these texts: reading them is
// exact up to the last step, which divides by 1, 10 or 100; storing the
// quotient as a double moves it by at most half a double step, which below
// 2^44 is 2^-10 yuan at most; times 100 that is under 0.1 fen, far inside the
// half fen that would change the nearest fen.
std::optional<FieldDigits> PlainAmountDigits(std::string_view typed, std::string_view separator);

namespace plain_amount {

// Eight bytes at a time; byte i of the text is byte i of the word from the
// low end (where the machine stores the low byte first).
using Word = std::uint64_t;
inline constexpr Word kEachByte = 0x0101'0101'0101'0101;
inline constexpr Word kZeros = '0' * kEachByte;

inline Word Load(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// The first `count` bytes of a word.
constexpr Word FirstBytes(std::size_t count) {
  return count >= 8 ? ~Word{0} : (Word{1} << (8 * count)) - 1;
}

// For a line of each length up to 16: the two words read in front of its
// end, with '0' for each byte that lies before the line.
struct BeforeLine {
  Word keep;
  Word zeros;
};
inline constexpr auto kBeforeLine = [] {
  std::array<std::array<BeforeLine, 2>, 17> masks{};
  for (std::size_t size = 0; size < masks.size(); ++size) {
    const std::size_t before = 17 - size;
    const Word high = FirstBytes(before), low = FirstBytes(before > 8 ? before - 8 : 0);
    masks[size] = {BeforeLine{~high, kZeros & high}, BeforeLine{~low, kZeros & low}};
  }
  return masks;
}();

// `word` less '0' in each byte, and whether a byte was not '0'..'9': it then
// borrows, or passes 0x7F when 0x46 is added; either sets its top bit (the
// first bad byte always shows, whatever it carries into the next).
inline Word Digits(Word word, Word& notDigits) {
  const Word digits = word - kZeros;
  notDigits |= (digits | (word + 0x46 * kEachByte)) & (0x80 * kEachByte);
  return digits;
}

// Digits 0..9 in the eight bytes to the four pairs 0..99, one a 16-bit lane.
inline Word Pairs(Word digits) {
  constexpr Word kEvenBytes = 0x00FF'00FF'00FF'00FF;
  return (digits & kEvenBytes) * 10 + (digits >> 8 & kEvenBytes);
}

}  // namespace plain_amount

// The decimal separator as TwoDecimalPairs takes it: its byte when it is one
// byte and not a digit, else 0 (and the lines go the general way).
inline char WordwiseSeparator(std::string_view separator) {
  const bool usable = separator.size() == 1 && (separator[0] < '0' || separator[0] > '9');
  return usable ? separator[0] : '\0';
}

// The most common form in batch work, read eight bytes at a time: one to
// thirteen digits, `separator` (from WordwiseSeparator, not 0) and two
// decimals ("105.30"). `line` must have kReadableAroundLine readable bytes
// in front of it. Gives the pairs of the field digits that
// PlainAmountDigits gives; nullopt for any other text, which PlainAmountDigits
// may still take. (On a machine that stores the high byte first this always
// gives nullopt.) Inline: it is the inner loop of batch work.
inline std::optional<FieldPairs> TwoDecimalPairs(std::string_view line, char separator) {
  using namespace plain_amount;
  if constexpr (std::endian::native != std::endian::little) return std::nullopt;
  const std::size_t size = line.size();
  if (size < 4 || size > kReadableAroundLine) return std::nullopt;
  const char* end = line.data() + size;
  if (end[-3] != separator) return std::nullopt;
  // A 0 in front of the field, then positions 0 to 6; and positions 7 to 14,
  // which skip the separator.
  const auto& before = kBeforeLine[size];
  const Word high = (Load(end - 17) & before[0].keep) | before[0].zeros;
  const Word low =
      (((Load(end - 9) & FirstBytes(6)) | (Load(end - 8) & ~FirstBytes(6))) & before[1].keep) |
      before[1].zeros;
  Word notDigits = 0;
  const Word highDigits = Digits(high, notDigits);
  const Word lowDigits = Digits(low, notDigits);
  if (notDigits != 0) return std::nullopt;
  // Lane i of a word is pair i where the low byte comes first.
  return FieldPairs{{Pairs(highDigits), Pairs(lowDigits)}};
}

// The field of `typed` when it is a plain amount, as the conversion page
// takes it, read the quickest way that applies; nullopt for any other text,
// which then goes the page's general way (RunConversion). With no exception
// handling on it: under Emscripten, every call made where an exception may
// pass costs a trip through JavaScript. `typed` must have kReadableAroundLine
// readable bytes in front of it; `wordwise` is WordwiseSeparator(separator).
inline std::optional<FieldPairs> PlainAmountPairs(std::string_view typed, char wordwise,
                                                  std::string_view separator) {
  if (wordwise != '\0') {
    if (const auto pairs = TwoDecimalPairs(typed, wordwise)) return pairs;
  }
  if (const auto digits = PlainAmountDigits(typed, separator)) return FieldPairs::Of(*digits);
  return std::nullopt;
}

}  // namespace feniko
