#pragma once

#include <cstddef>
#include <string_view>

namespace feniko {

// The decimal separator that reading and writing numbers use: one character
// (UTF-8, so possibly several bytes) taken from the user's regional settings.
// It starts as "." and is set by the platform layer at start-up and after a
// settings change; tests set it directly.
std::string_view DecimalSeparator();

// Sets the separator to `separator` when it is exactly one UTF-8 character,
// otherwise to ".". Returns the separator now in force.
std::string_view SetDecimalSeparator(std::string_view separator);

// Whether reading a number can tell `separator` from the number itself:
// exactly one well-formed UTF-8 character that is not a digit 0-9, "+", "-",
// "e" or "E", white space or a control character. Only a hand-made locale or
// a hand-edited Windows setting delivers such a character, and the platform
// layer then takes "."; a front end that takes the separator from its caller
// refuses it, since "1" or "-" would corrupt every answer.
//   "," "." "\u066B" -> true     "1" "-" "e" " " "\0" "\u3000" ",," "" -> false
bool IsUsableDecimalSeparator(std::string_view separator);

// Puts back, when it leaves its scope, the separator that was in force when it
// was made: a test or a caller that changes the separator leaves it as it
// found it on every way out, an exception or an early return included.
class SavedDecimalSeparator {
 public:
  SavedDecimalSeparator();
  ~SavedDecimalSeparator();
  SavedDecimalSeparator(const SavedDecimalSeparator&) = delete;
  SavedDecimalSeparator& operator=(const SavedDecimalSeparator&) = delete;

 private:
  char bytes_[4];
  std::size_t size_;
};

// While it lives, reading and writing numbers on the calling thread use
// `separator` in place of the process-wide one (any separator that
// IsUsableDecimalSeparator refuses gives "."; callers check it first); other threads are not
// affected. This is how callers on several threads each work with a separator of their own. Nested
// uses restore the outer one.
class ThreadDecimalSeparator {
 public:
  explicit ThreadDecimalSeparator(std::string_view separator);
  ~ThreadDecimalSeparator();
  ThreadDecimalSeparator(const ThreadDecimalSeparator&) = delete;
  ThreadDecimalSeparator& operator=(const ThreadDecimalSeparator&) = delete;

 private:
  char bytes_[4];
  std::size_t size_;
  const ThreadDecimalSeparator* outer_;
  friend std::string_view DecimalSeparator();
};

}  // namespace feniko
