#pragma once

// The standard streams as the tool uses them on every system: bytes in,
// UTF-8 bytes out, lines ending in LF.

namespace feniko::cli {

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
