/*
 * Checks that CallShellExecute hands each field of a ShellRequest to the given function unchanged,
 * by passing a recorder that stores its arguments in the file-level lastCall; each test makes one
 * call and then reads lastCall.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/ShellExecuteCall.h"

namespace feniko::platform {
namespace {

// What ShellExecuteA was given; a null pointer stays apart from an empty text.
struct Call {
  HWND owner = nullptr;
  std::optional<std::string> operation, file, parameters, directory;
  // Starts at -1, a value no test passes as a show command.
  INT show = -1;
};
// Shared by both tests and overwritten whole by each recorded call, so a test reads only the call
// it just made.
Call lastCall;

std::optional<std::string> Text(LPCSTR text) {
  if (text == nullptr) return std::nullopt;
  return std::string(text);
}

HINSTANCE WINAPI RecordingShellExecute(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters,
                                       LPCSTR directory, INT show) {
  lastCall = {owner, Text(operation), Text(file), Text(parameters), Text(directory), show};
  // The shell's "file not found"; the caller must not care.
  return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(ERROR_FILE_NOT_FOUND));
}

TEST(WindowsShell, BrowserGetsTheAddressAndAnEmptyDirectory) {
  // The request fields in order: owner, operation, file, parameters, directory, show command; 1 is
  // SW_SHOWNORMAL.
  CallShellExecute({0x1234, "Open", "IEXPLORE.EXE", "https://feniko.example.com/", "", 1},
                   RecordingShellExecute);
  EXPECT_EQ(lastCall.owner, reinterpret_cast<HWND>(0x1234));
  EXPECT_EQ(lastCall.operation, "Open");
  EXPECT_EQ(lastCall.file, "IEXPLORE.EXE");
  EXPECT_EQ(lastCall.parameters, "https://feniko.example.com/");
  EXPECT_EQ(lastCall.directory, "");
  EXPECT_EQ(lastCall.show, SW_SHOWNORMAL);
}

TEST(WindowsShell, ProgramsGetNullParametersAndDirectory) {
  // Both std::nullopt fields must reach the recorder as null pointers, which Text turns back into
  // std::nullopt.
  CallShellExecute({0x42, "open", "calc.exe", std::nullopt, std::nullopt, 1},
                   RecordingShellExecute);
  EXPECT_EQ(lastCall.owner, reinterpret_cast<HWND>(0x42));
  EXPECT_EQ(lastCall.operation, "open");
  EXPECT_EQ(lastCall.file, "calc.exe");
  EXPECT_EQ(lastCall.parameters, std::nullopt);
  EXPECT_EQ(lastCall.directory, std::nullopt);
  EXPECT_EQ(lastCall.show, SW_SHOWNORMAL);
}

}  // namespace
}  // namespace feniko::platform
