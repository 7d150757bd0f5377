/*
 * Decodes UTF-8 one sequence at a time into UTF-16 units. ASCII bytes are copied. An invalid lead
 * or sequence gives U+FFFD and advances one byte. Code points above U+FFFF become surrogate pairs.
 */
#include "wasm/Utf16.h"

#include "numtext/Utf8.h"

namespace feniko::wasm {

char16_t* PutUtf16(std::string_view text, char16_t* out) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
      *out++ = lead;
      ++at;
      continue;
    }
    const std::size_t length = Utf8SequenceLength(text.substr(at));
    if (length == 0) {
      *out++ = u'\uFFFD';
      ++at;
      continue;
    }
    // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    char32_t code = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
      code = code << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    at += length;
    if (code < 0x10000) {
      *out++ = static_cast<char16_t>(code);
    } else {
      // For U+1F600 this leaves 0xF600, which gives the pair 0xD83D, 0xDE00.
      code -= 0x10000;
      *out++ = static_cast<char16_t>(0xD800 | code >> 10);
      *out++ = static_cast<char16_t>(0xDC00 | (code & 0x3FF));
    }
  }
  return out;
}

}  // namespace feniko::wasm
