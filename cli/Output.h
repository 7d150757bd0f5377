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
  // Room for `size` bytes (at most a block) at the end of what is gathered,
  // to be written in place and then taken with Commit.
  char* Reserve(std::size_t size) {
    if (size > kBlock - used_) Flush();
    return block_.get() + used_;
  }
  // Takes what was written from Reserve's pointer up to `end`.
  void Commit(const char* end) { used_ = static_cast<std::size_t>(end - block_.get()); }
  // The end of the room that Reserve's pointer may be written up to without
  // another Reserve.
  const char* Limit() const { return block_.get() + kBlock; }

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
