#pragma once

// Texts handed to JavaScript as UTF-16 code units, which a JavaScript string
// is made of: no decoding step on that side.

#include <cstddef>
#include <string_view>

namespace feniko::wasm {

// Writes `text` (UTF-8) at `out` as UTF-16 and returns the end. `out` needs
// room for text.size() units; a malformed sequence gives U+FFFD per byte.
char16_t* PutUtf16(std::string_view text, char16_t* out);

// The same for a text whose every character takes three bytes in UTF-8, as
// in a capital text: one code unit per three bytes, no checks. Inline: it is
// on the way of every amount.
inline char16_t* PutThreeByteUtf16(const char* from, const char* to, char16_t* out) {
  for (; from < to; from += 3) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(from);
    *out++ =
        static_cast<char16_t>((bytes[0] & 0x0F) << 12 | (bytes[1] & 0x3F) << 6 | (bytes[2] & 0x3F));
  }
  return out;
}

}  // namespace feniko::wasm
