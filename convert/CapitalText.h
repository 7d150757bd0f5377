#pragma once

// The capital text of a fen value, written straight as UTF-8 into a fixed
// buffer: no allocation and no pass over the text after it is written.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "convert/UConvert.h"

namespace feniko {

// The fifteen positions of the field, 10^12 yuan first, a digit in each (the
// blanks left of the value hold 0 too).
struct FieldDigits {
  std::array<std::uint8_t, UConvert::kFieldWidth> digit{};
  // The leading digit of the value, nonzero; for 0 fen the fen position.
  std::size_t first = UConvert::kFieldWidth - 1;

  // `fen` below 10^15.
  static FieldDigits OfFen(std::uint64_t fen);
};

class CapitalText {
 public:
  // Every capital character takes three bytes in UTF-8; a text never holds
  // more than a digit and a unit per field position.
  static constexpr std::size_t kMaxBytes = 3 * 2 * UConvert::kFieldWidth;

  explicit CapitalText(const FieldDigits& field);
  // `fen` below 10^15.
  explicit CapitalText(std::uint64_t fen) : CapitalText(FieldDigits::OfFen(fen)) {}

  std::string_view view() const { return {bytes_.data(), size_}; }

 private:
  // One spare byte: characters are stored four bytes at a time.
  std::array<char, kMaxBytes + 1> bytes_;
  std::size_t size_ = 0;
};

}  // namespace feniko
