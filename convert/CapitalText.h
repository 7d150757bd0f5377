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

  // `fen` below 10^15.
  static FieldDigits OfFen(std::uint64_t fen);
};

// The field read two positions at a time, as the numbers 0..99: a 0 in front
// of the 10^12 yuan position makes the fifteen positions eight pairs, and then
// every pair lies inside one group of the text: (-, 万) (仟 佰) (拾 亿) (仟 佰)
// (拾 万) (仟 佰) (拾 元) (角 分).
struct FieldPairs {
  std::array<std::uint16_t, 8> pair{};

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
inline constexpr std::size_t kCapitalTextSpareBytes = 16;

// Writes the capital text of `field` at `out` and returns its end. `out` must
// have room for kCapitalTextMaxBytes + kCapitalTextSpareBytes.
char* WriteCapitalText(const FieldPairs& field, char* out);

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
