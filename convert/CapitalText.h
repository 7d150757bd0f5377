#pragma once

// The capital text of a fen value, written straight as UTF-8 into a fixed
// buffer: no allocation and no pass over the text after it is written.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "convert/UConvert.h"

namespace feniko {

class CapitalText {
 public:
  // Every capital character takes three bytes in UTF-8; a text never holds
  // more than a digit and a unit per field position.
  static constexpr std::size_t kCapacity = 3 * 2 * UConvert::kFieldWidth;

  // `fen` below 10^15 (the fifteen positions of the field).
  explicit CapitalText(std::uint64_t fen);

  std::string_view view() const { return {bytes_.data(), size_}; }

 private:
  void Put(std::size_t charIndex);
  void PutWhole();

  std::array<char, kCapacity> bytes_;
  std::size_t size_ = 0;
};

}  // namespace feniko
