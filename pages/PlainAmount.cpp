/*
 * Recognizes a typed amount of plain digits with an optional separator and at most two decimals,
 * and writes its digits straight into the field: yuan digits right-aligned before the two decimal
 * positions, decimals from the first of those positions.
 */
#include "pages/PlainAmount.h"

namespace feniko {
namespace {

// The field's last two positions hold the two decimals; all positions before them hold yuan.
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

}  // namespace

std::optional<FieldDigits> PlainAmountDigits(std::string_view typed, std::string_view separator) {
  std::size_t yuanEnd = 0;
  while (yuanEnd < typed.size() && IsDigit(typed[yuanEnd])) ++yuanEnd;
  // Refuses a text that starts with anything but a digit, such as an empty text or ".5".
  if (yuanEnd == 0) return std::nullopt;
  std::string_view decimals;
  if (yuanEnd < typed.size()) {
    // "5." passes with empty decimals, so only yuan positions get written.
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
  // Leading zeros can make yuanEnd exceed kYuanPositions and wrap this unsigned value, yet shift +
  // i for i ≥ first still lands in range.
  const std::size_t shift = kYuanPositions - yuanEnd;  // from text index to field position
  for (std::size_t i = first; i < yuanEnd; ++i)
    field.digit[shift + i] = static_cast<std::uint8_t>(typed[i] - '0');
  for (std::size_t i = 0; i < decimals.size(); ++i)
    field.digit[kYuanPositions + i] = static_cast<std::uint8_t>(decimals[i] - '0');
  return field;
}

}  // namespace feniko
