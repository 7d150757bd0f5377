#pragma once

// The standard streams as the tool uses them on every system: bytes in,
// UTF-8 bytes out, lines ending in LF.

#include <string_view>

namespace feniko::cli {

// Whether standard input is a terminal (on Windows a console), where a person
// types the amounts rather than a file or a pipe giving them.
bool StandardInputIsTerminal();

// The one line for standard error when feniko-cli waits for amounts typed on
// a terminal, with the key that ends the input there.
#if defined(_WIN32)
inline constexpr std::string_view kTerminalHint =
    "feniko-cli: reading amounts, one a line, until the end of the input (Ctrl-Z then Enter)\n";
#else
inline constexpr std::string_view kTerminalHint =
    "feniko-cli: reading amounts, one a line, until the end of the input (Ctrl-D)\n";
#endif

// On Windows, for as long as it lives: standard input, output and error in
// binary mode (no CR LF for LF, no end of input at a Ctrl-Z byte), and a
// console that shows the UTF-8 output as text (its output code page set to
// UTF-8, put back afterwards). Output that goes to a file or a pipe stays
// plain UTF-8 bytes. Elsewhere it does nothing.
class ConsoleOutput {
 public:
  ConsoleOutput();
  ~ConsoleOutput();
  ConsoleOutput(const ConsoleOutput&) = delete;
  ConsoleOutput& operator=(const ConsoleOutput&) = delete;

 private:
  [[maybe_unused]] unsigned savedCodePage_ = 0;  // 0: the code page was not changed
};

}  // namespace feniko::cli
