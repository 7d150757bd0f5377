#pragma once

// Starting a program as a child of a test, the same way on every system:
// posix_spawn on POSIX, CreateProcessW on Windows. Arguments are UTF-8.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace feniko::testing_support {

// This process's id, to keep the temporary files of parallel tests apart.
unsigned long CurrentProcessId();

// Runs `command` (the program, then its arguments) to its end with the three
// files as its standard input, output and error, `extraEnvironment`
// ("NAME=value") added to this process's environment. Returns the exit
// status (128 + the signal for a program killed by one), or -1 when the
// program could not be started.
int RunToEnd(const std::vector<std::string>& command, const std::filesystem::path& input,
             const std::filesystem::path& output, const std::filesystem::path& error,
             const std::vector<std::string>& extraEnvironment = {});

// A child whose standard input and output are pipes to this process, for
// talking to it line by line; its standard error is this process's.
class InteractiveChild {
 public:
  explicit InteractiveChild(const std::vector<std::string>& command);
  ~InteractiveChild();
  InteractiveChild(const InteractiveChild&) = delete;
  InteractiveChild& operator=(const InteractiveChild&) = delete;

  bool Started() const;
  bool Write(std::string_view text);
  // Everything up to and including the next LF; less when the child's output
  // ends first or nothing more arrives within `timeoutMilliseconds`.
  std::string ReadLine(int timeoutMilliseconds);
  void CloseInput();
  // Waits for the child to end; its exit status, or -1.
  int Wait();

 private:
  struct Handles;
  Handles* handles_;
};

}  // namespace feniko::testing_support
