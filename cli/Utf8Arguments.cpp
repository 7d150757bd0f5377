/*
 * Converts each UTF-16 argument to UTF-8 in two calls to WideCharToMultiByte, one to measure the
 * byte length and one to write into a string resized to it. An empty argument stays an empty
 * string without either call, so the result always has argc entries.
 */
#include "cli/Utf8Arguments.h"

#include <windows.h>

#include <cwchar>

namespace feniko::cli {

std::vector<std::string> Utf8Arguments(int argc, const wchar_t* const* argv) {
  std::vector<std::string> arguments;
  arguments.reserve(static_cast<std::size_t>(argc));
  for (int i = 0; i < argc; ++i) {
    const int wideLength = static_cast<int>(std::wcslen(argv[i]));
    std::string& argument = arguments.emplace_back();
    if (wideLength == 0) continue;
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, argv[i], wideLength, nullptr, 0, nullptr, nullptr);
    argument.resize(static_cast<std::size_t>(length));
    WideCharToMultiByte(CP_UTF8, 0, argv[i], wideLength, argument.data(), length, nullptr, nullptr);
  }
  return arguments;
}

}  // namespace feniko::cli
