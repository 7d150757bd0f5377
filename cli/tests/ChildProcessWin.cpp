/*
 * Starts a program as a child process on Windows: each UTF-8 argument is converted to UTF-16 and
 * quoted into one command line, an environment block is built only when variables are added, and
 * CreateProcessW starts the child with its standard handles given explicitly. RunToEnd opens the
 * three files as inheritable handles, while InteractiveChild makes two anonymous pipes and keeps
 * its own ends from being inherited. The parent closes its copies of the child's handles right
 * after the start. ExitStatus waits and then closes the process and thread handles, so Wait clears
 * `running` first and runs it once.
 */
#include <windows.h>

#include <algorithm>
#include <string_view>

#include "cli/tests/ChildProcess.h"

namespace feniko::testing_support {
namespace {

// Empty input returns at once without calling the API; otherwise the first call measures the
// length in wide characters and the second fills a string of exactly that size, with no terminator
// counted.
std::wstring Wide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

// One argument as the C runtime's parser will split it again: quoted when it
// is empty or holds a blank or a quote; backslashes doubled only before a quote.
void AppendQuoted(std::wstring& line, const std::wstring& argument) {
  // An argument with no blank or quote goes in unchanged: abc stays abc, while "a b" and the empty
  // argument are quoted.
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    line += argument;
    return;
  }
  line += L'"';
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled and one more escapes the quote: the argument a\"b
    // becomes "a\\\"b"; backslashes before any other character are kept as they are.
    line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(2 * backslashes, L'\\');
  line += L'"';
}

std::wstring CommandLine(const std::vector<std::string>& command) {
  std::wstring line;
  for (const std::string& argument : command) {
    if (!line.empty()) line += L' ';
    AppendQuoted(line, Wide(argument));
  }
  return line;
}

// The name of a "NAME=value" variable, upper-cased: Windows ignores case.
std::wstring Name(std::wstring_view variable) {
  // The search starts at index 1, so a variable whose name begins with '=' keeps that '=' in its
  // name.
  std::wstring name(variable.substr(0, variable.find(L'=', 1)));
  CharUpperBuffW(name.data(), static_cast<DWORD>(name.size()));
  return name;
}

// This process's environment with `extra` in place of the variables of those
// names, as CreateProcessW takes it; empty when there is nothing to add (the
// child inherits ours).
std::wstring EnvironmentBlock(const std::vector<std::string>& extra) {
  // The empty result makes Start pass nullptr to CreateProcessW.
  if (extra.empty()) return {};
  std::wstring block;
  std::vector<std::wstring> names;
  for (const std::string& variable : extra) {
    const std::wstring wide = Wide(variable);
    names.push_back(Name(wide));
    block += wide + L'\0';
  }
  wchar_t* own = GetEnvironmentStringsW();
  // The block holds NUL-terminated strings one after another and ends at an empty string.
  for (const wchar_t* v = own; *v != L'\0'; v += wcslen(v) + 1) {
    if (std::find(names.begin(), names.end(), Name(v)) == names.end())
      block += std::wstring(v) + L'\0';
  }
  FreeEnvironmentStringsW(own);
  // Each string already ends with its own L'\0'; this one ends the block.
  block += L'\0';
  return block;
}

HANDLE InheritableFile(const std::filesystem::path& path, bool write) {
  // bInheritHandle is TRUE so the handle can be passed to the child through STARTF_USESTDHANDLES.
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(path.wstring().c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                     write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool Start(const std::vector<std::string>& command, HANDLE in, HANDLE out, HANDLE err,
           const std::vector<std::string>& extra, PROCESS_INFORMATION& process) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // STARTF_USESTDHANDLES makes the child use these three handles; CreateProcessW is called with
  // bInheritHandles TRUE so the child can use them.
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  std::wstring line = CommandLine(command);
  std::wstring environment = EnvironmentBlock(extra);
  // The command line is passed as a writable buffer, as CreateProcessW requires;
  // CREATE_UNICODE_ENVIRONMENT matches the wide block built by EnvironmentBlock.
  return CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                        environment.empty() ? nullptr : environment.data(), nullptr, &startup,
                        &process) != 0;
}

int ExitStatus(PROCESS_INFORMATION& process) {
  // Waits without limit for the child to end.
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  const bool known = GetExitCodeProcess(process.hProcess, &status) != 0;
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  // The exit code is returned as the child set it; there is no 128 + signal mapping here.
  return known ? static_cast<int>(status) : -1;
}

}  // namespace

unsigned long CurrentProcessId() {
  return GetCurrentProcessId();
}

int RunToEnd(const std::vector<std::string>& command, const std::filesystem::path& input,
             const std::filesystem::path& output, const std::filesystem::path& error,
             const std::vector<std::string>& extraEnvironment) {
  HANDLE in = InheritableFile(input, false);
  HANDLE out = InheritableFile(output, true);
  HANDLE err = InheritableFile(error, true);
  PROCESS_INFORMATION process{};
  // Start runs only when all three files opened.
  const bool started = in != INVALID_HANDLE_VALUE && out != INVALID_HANDLE_VALUE &&
                       err != INVALID_HANDLE_VALUE &&
                       Start(command, in, out, err, extraEnvironment, process);
  // The child holds its own copies, so the parent closes its handles whether or not the start
  // succeeded.
  for (HANDLE h : {in, out, err})
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  return started ? ExitStatus(process) : -1;
}

struct InteractiveChild::Handles {
  PROCESS_INFORMATION process{};
  bool running = false;
  HANDLE toChild = nullptr;
  HANDLE fromChild = nullptr;
};

InteractiveChild::InteractiveChild(const std::vector<std::string>& command)
    : handles_(new Handles) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE childIn = nullptr, childOut = nullptr;
  // CreatePipe returns the read end first: the child reads its standard input from childIn, and
  // the parent writes to toChild.
  if (!CreatePipe(&childIn, &handles_->toChild, &inherit, 0)) return;
  if (!CreatePipe(&handles_->fromChild, &childOut, &inherit, 0)) {
    CloseHandle(childIn);
    CloseHandle(handles_->toChild);
    handles_->toChild = nullptr;
    return;
  }
  // Only the child's ends go to the child.
  SetHandleInformation(handles_->toChild, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(handles_->fromChild, HANDLE_FLAG_INHERIT, 0);
  // The child's standard error is this process's own standard error handle.
  handles_->running =
      Start(command, childIn, childOut, GetStdHandle(STD_ERROR_HANDLE), {}, handles_->process);
  // The parent's copies of the child's ends are closed whether or not the start succeeded, so the
  // pipes report end of output once the child closes its own.
  CloseHandle(childIn);
  CloseHandle(childOut);
}

InteractiveChild::~InteractiveChild() {
  CloseInput();
  if (handles_->running) Wait();
  if (handles_->fromChild != nullptr) CloseHandle(handles_->fromChild);
  delete handles_;
}

bool InteractiveChild::Started() const {
  return handles_->running;
}

bool InteractiveChild::Write(std::string_view text) {
  DWORD written = 0;
  return handles_->toChild != nullptr &&
         WriteFile(handles_->toChild, text.data(), static_cast<DWORD>(text.size()), &written,
                   nullptr) &&
         written == text.size();
}

std::string InteractiveChild::ReadLine(int timeoutMilliseconds) {
  // An anonymous pipe cannot be waited on with a timeout: look, then sleep.
  std::string line;
  // The deadline covers the whole line, unlike the per-byte timeout on POSIX.
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMilliseconds);
  while (line.empty() || line.back() != '\n') {
    DWORD available = 0;
    // PeekNamedPipe fails once the child has closed its end and nothing is left, which ends the
    // line early.
    if (!PeekNamedPipe(handles_->fromChild, nullptr, 0, nullptr, &available, nullptr)) break;
    if (available == 0) {
      // With nothing waiting, the loop sleeps 5 ms and looks again until the deadline passes.
      if (GetTickCount64() > deadline) break;
      Sleep(5);
      continue;
    }
    char c = 0;
    DWORD read = 0;
    // One byte per read, so nothing after the LF is taken from the pipe.
    if (!ReadFile(handles_->fromChild, &c, 1, &read, nullptr) || read != 1) break;
    line.push_back(c);
  }
  return line;
}

void InteractiveChild::CloseInput() {
  if (handles_->toChild == nullptr) return;
  CloseHandle(handles_->toChild);
  handles_->toChild = nullptr;
}

int InteractiveChild::Wait() {
  if (!handles_->running) return -1;
  CloseInput();
  // `running` is cleared before ExitStatus, which closes the process handles, so neither a second
  // Wait nor the destructor touches them again.
  handles_->running = false;
  return ExitStatus(handles_->process);
}

}  // namespace feniko::testing_support
