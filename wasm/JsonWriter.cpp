/*
 * Builds a JSON text by appending to one string. The flag first_ decides whether the next value
 * needs a comma before it. Open sets the flag, so the first member after a bracket gets no comma.
 * Close and each written value clear it, so a following sibling gets one. Key writes the name
 * through String, then sets the flag so the value after the colon gets no comma.
 */
#include "wasm/JsonWriter.h"

namespace feniko::wasm {

void JsonWriter::Separate() {
  if (!first_) json_.push_back(',');
  first_ = false;
}

JsonWriter& JsonWriter::Open(char bracket) {
  Separate();
  json_.push_back(bracket);
  first_ = true;
  return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
  json_.push_back(bracket);
  // The closed array or object counts as a written value, so its next sibling gets a comma.
  first_ = false;
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
  String(name);
  json_.push_back(':');
  // String cleared the flag; setting it again keeps a comma out from between the colon and the
  // value.
  first_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
  Separate();
  json_.push_back('"');
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json_.push_back('\\');
      json_.push_back(c);
    } else if (byte < 0x20) {
      constexpr std::string_view kHex = "0123456789abcdef";
      json_.append("\\u00");
      json_.push_back(kHex[byte >> 4]);
      json_.push_back(kHex[byte & 15]);
    } else {
      json_.push_back(c);
    }
  }
  json_.push_back('"');
  return *this;
}

JsonWriter& JsonWriter::Integer(std::int64_t value) {
  return Number(std::to_string(value));
}

JsonWriter& JsonWriter::Number(std::string_view text) {
  Separate();
  json_.append(text);
  return *this;
}

JsonWriter& JsonWriter::Null() {
  return Number("null");
}

JsonWriter& JsonWriter::Bool(bool value) {
  return Number(value ? "true" : "false");
}

}  // namespace feniko::wasm
