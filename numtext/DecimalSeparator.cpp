#include "numtext/DecimalSeparator.h"

#include <array>
#include <cstddef>

#include "numtext/Utf8.h"

namespace feniko {
namespace {

// The one piece of mutable state of the engine: written only on the UI thread
// at start-up and on a settings change. Callers on other threads bring their
// own separator (ThreadDecimalSeparator) and never write this one.
struct Separator {
  std::array<char, 4> bytes{'.'};
  std::size_t size = 1;
};
Separator g_separator;

// The innermost ThreadDecimalSeparator of this thread, if any.
thread_local const ThreadDecimalSeparator* t_threadSeparator = nullptr;

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

std::string_view DecimalSeparator() {
  if (const ThreadDecimalSeparator* own = t_threadSeparator) return {own->bytes_, own->size_};
  return {g_separator.bytes.data(), g_separator.size};
}

bool IsUsableDecimalSeparator(std::string_view separator) {
  if (separator.empty() || Utf8SequenceLength(separator) != separator.size()) return false;
  const char32_t c = LastCodePoint(separator);
  const bool number = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E';
  return !number && !IsWhiteSpace(c) && !IsControl(c);
}

SavedDecimalSeparator::SavedDecimalSeparator() : bytes_{}, size_(g_separator.size) {
  for (std::size_t i = 0; i < size_; ++i) bytes_[i] = g_separator.bytes[i];
}

SavedDecimalSeparator::~SavedDecimalSeparator() {
  SetDecimalSeparator({bytes_, size_});
}

ThreadDecimalSeparator::ThreadDecimalSeparator(std::string_view separator)
    : bytes_{}, size_(separator.size()), outer_(t_threadSeparator) {
  if (!IsUsableDecimalSeparator(separator)) {
    bytes_[0] = '.';
    size_ = 1;
  } else {
    for (std::size_t i = 0; i < size_; ++i) bytes_[i] = separator[i];
  }
  t_threadSeparator = this;
}

ThreadDecimalSeparator::~ThreadDecimalSeparator() {
  t_threadSeparator = outer_;
}

std::string_view SetDecimalSeparator(std::string_view separator) {
  if (Utf8SequenceLength(separator) == separator.size() && !separator.empty()) {
    for (std::size_t i = 0; i < separator.size(); ++i) g_separator.bytes[i] = separator[i];
    g_separator.size = separator.size();
  } else {
    g_separator.bytes[0] = '.';
    g_separator.size = 1;
  }
  return DecimalSeparator();
}

}  // namespace feniko
