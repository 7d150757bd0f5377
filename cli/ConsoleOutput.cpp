#include "cli/ConsoleOutput.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#else
#include <unistd.h>
#endif

namespace feniko::cli {

#if defined(_WIN32)

namespace {

bool IsConsole(DWORD stream) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(stream), &mode) != 0;
}

// The console's own code page, for a Ctrl+C or a closed window, which end
// the program without running its destructors.
UINT consoleCodePage = 0;

BOOL WINAPI RestoreCodePageOnInterrupt(DWORD) {
  if (consoleCodePage != 0) SetConsoleOutputCP(consoleCodePage);
  return FALSE;  // the default handling ends the program
}

}  // namespace

ConsoleOutput::ConsoleOutput() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  if (IsConsole(STD_OUTPUT_HANDLE) || IsConsole(STD_ERROR_HANDLE)) {
    const UINT current = GetConsoleOutputCP();
    if (current != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
      savedCodePage_ = consoleCodePage = current;
      SetConsoleCtrlHandler(RestoreCodePageOnInterrupt, TRUE);
    }
  }
}

bool StandardInputIsTerminal() {
  return IsConsole(STD_INPUT_HANDLE);
}

ConsoleOutput::~ConsoleOutput() {
  if (savedCodePage_ == 0) return;
  // What is still buffered is shown in UTF-8 before the console goes back.
  std::fflush(stdout);
  std::fflush(stderr);
  SetConsoleOutputCP(savedCodePage_);
  SetConsoleCtrlHandler(RestoreCodePageOnInterrupt, FALSE);
}

#else

bool StandardInputIsTerminal() {
  return isatty(STDIN_FILENO) == 1;
}

ConsoleOutput::ConsoleOutput() = default;
ConsoleOutput::~ConsoleOutput() = default;

#endif

}  // namespace feniko::cli
