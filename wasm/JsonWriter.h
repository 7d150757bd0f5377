#pragma once

// JSON for the data the module hands JavaScript once: texts escaped, numbers
// as given (never through the decimal separator).

#include <cstdint>
#include <string>
#include <string_view>

namespace feniko::wasm {

class JsonWriter {
 public:
  JsonWriter& BeginObject() { return Open('{'); }
  JsonWriter& EndObject() { return Close('}'); }
  JsonWriter& BeginArray() { return Open('['); }
  JsonWriter& EndArray() { return Close(']'); }
  // The name of the next member of an object.
  JsonWriter& Key(std::string_view name);
  JsonWriter& String(std::string_view text);
  JsonWriter& Integer(std::int64_t value);
  // A number written by the caller in JSON's own form ("3", "2.5").
  JsonWriter& Number(std::string_view text);
  JsonWriter& Null();
  JsonWriter& Bool(bool value);
  template <typename Texts>
  JsonWriter& Strings(const Texts& texts) {
    BeginArray();
    for (const auto& text : texts) String(text);
    return EndArray();
  }

  const std::string& Text() const { return json_; }

 private:
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);
  // A comma before a value that follows another in its array or object.
  void Separate();

  std::string json_;
  bool first_ = true;
};

}  // namespace feniko::wasm
