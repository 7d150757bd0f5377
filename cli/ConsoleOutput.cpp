#include "cli/ConsoleOutput.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#endif

namespace feniko::cli {

#if defined(_WIN32)

namespace {

bool IsConsole(DWORD stream) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(stream), &mode) != 0;
}

}  // namespace

ConsoleOutput::ConsoleOutput() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  if (IsConsole(STD_OUTPUT_HANDLE) || IsConsole(STD_ERROR_HANDLE)) {
    const UINT current = GetConsoleOutputCP();
    if (current != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) savedCodePage_ = current;
  }
}

ConsoleOutput::~ConsoleOutput() {
  if (savedCodePage_ == 0) return;
  // What is still buffered is shown in UTF-8 before the console goes back.
  std::fflush(stdout);
  std::fflush(stderr);
  SetConsoleOutputCP(savedCodePage_);
}

#else

ConsoleOutput::ConsoleOutput() = default;
ConsoleOutput::~ConsoleOutput() = default;

#endif

}  // namespace feniko::cli
