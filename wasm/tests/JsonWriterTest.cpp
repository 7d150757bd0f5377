#include "wasm/JsonWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace feniko::wasm {
namespace {

// The empty object and array after 2.5 each get a comma, and so does the key "c" after the closed
// array.
TEST(JsonWriter, SeparatesMembersAndElementsAtEveryDepth) {
  JsonWriter json;
  json.BeginObject().Key("a").Integer(-3).Key("b").BeginArray().Null().Number("2.5");
  json.BeginObject().EndObject().BeginArray().EndArray().EndArray();
  json.Key("c").Strings(std::array<std::string_view, 2>{"x", "y"}).EndObject();
  EXPECT_EQ(json.Text(), R"({"a":-3,"b":[null,2.5,{},[]],"c":["x","y"]})");
}

TEST(JsonWriter, EscapesWhatAStringCannotHoldAsItIs) {
  JsonWriter json;
  json.BeginArray().String("say \"壹\" \\ \n\t\x01\x1f~").EndArray();
  EXPECT_EQ(json.Text(), R"(["say \"壹\" \\ \u000a\u0009\u0001\u001f~"])");
}

}  // namespace
}  // namespace feniko::wasm
