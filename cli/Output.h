#pragma once

// Standard output, gathered in large blocks for batch work, and standard
// error, which is written at once after everything before it on standard
// output, so that a terminal shows both in order.

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace feniko::cli {

class Output {
 public:
  Output();

  // Gathers `text` for standard output; a line is put together here piece by
  // piece, with no string of its own.
  void Out(std::string_view text) {
    if (text.size() > kBlock - used_) {
      OutLarge(text);
      return;
    }
    std::memcpy(block_.get() + used_, text.data(), text.size());
    used_ += text.size();
  }
  void Err(std::string_view text);
  // Hands everything gathered so far to standard output; done before waiting
  // for more input, so that a program feeding us line by line sees each answer.
  void Flush();
  // False once a write to standard output has failed.
  bool Good() const;

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 16;

  void OutLarge(std::string_view text);

  std::unique_ptr<char[]> block_;
  std::size_t used_ = 0;
};

}  // namespace feniko::cli
