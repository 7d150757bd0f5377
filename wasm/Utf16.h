#pragma once

// Texts handed to JavaScript as UTF-16 code units, which a JavaScript string
// is made of: no decoding step on that side.

#include <cstddef>
#include <string_view>

namespace feniko::wasm {

// Writes `text` (UTF-8) at `out` as UTF-16 and returns the end. `out` needs
// room for text.size() units; a malformed sequence gives U+FFFD per byte.
char16_t* PutUtf16(std::string_view text, char16_t* out);

}  // namespace feniko::wasm
