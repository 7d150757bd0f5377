/*
 * Starts a program as a child process on POSIX, either running it to its end with three files as
 * its standard streams or keeping it for line-by-line talk through two pipes. Both paths flatten
 * the arguments and environment into null-terminated char* arrays, spawn with posix_spawnp and
 * reap the child with waitpid. InteractiveChild keeps the pid and the parent's pipe ends in
 * Handles. Input is closed before each wait so that a child reading to end of input can finish,
 * and Wait resets the pid so the destructor waits at most once.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "cli/tests/ChildProcess.h"

extern char** environ;

namespace feniko::testing_support {
namespace {

// The pointers point into the strings' own buffers, so the strings must outlive their use and stay
// unchanged; the trailing nullptr ends the array as posix_spawn requires.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// With no '=' find returns npos, and the whole string counts as the name.
std::string_view Name(std::string_view variable) {
  return variable.substr(0, variable.find('='));
}

// The environment of this process with `extra` ("NAME=value") in place of
// the variables of those names. Each name once: an emulator that reads the
// environment into a table keeps the last of two, the C library the first.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
  // The extra variables come first, then each inherited one whose name none of them takes; for
  // example extra "LANG=C" drops this process's LANG and keeps the rest.
  std::vector<std::string> env = extra;
  for (char** e = environ; *e != nullptr; ++e) {
    const bool replaced = std::any_of(extra.begin(), extra.end(),
                                      [&](const std::string& x) { return Name(x) == Name(*e); });
    if (!replaced) env.emplace_back(*e);
  }
  return env;
}

int ExitStatus(pid_t pid) {
  int status = 0;
  // waitpid interrupted by a signal is retried; any other failure gives -1.
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  // A child killed by signal 9 gives 128 + 9 = 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// posix_spawnp: the program may be an emulator found on the PATH.
bool Spawn(pid_t& pid, const std::vector<std::string>& command,
           const posix_spawn_file_actions_t& actions, const std::vector<std::string>& extra) {
  std::vector<std::string> arguments = command;
  std::vector<std::string> env = Environment(extra);
  // `arguments` is a copy because Pointers needs non-const strings; the arrays returned by
  // Pointers are temporaries that live until the end of this full expression, which covers the
  // call.
  return posix_spawnp(&pid, arguments.front().c_str(), &actions, nullptr,
                      Pointers(arguments).data(), Pointers(env).data()) == 0;
}

}  // namespace

unsigned long CurrentProcessId() {
  return static_cast<unsigned long>(::getpid());
}

int RunToEnd(const std::vector<std::string>& command, const std::filesystem::path& input,
             const std::filesystem::path& output, const std::filesystem::path& error,
             const std::vector<std::string>& extraEnvironment) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Descriptors 0, 1 and 2 are opened in the child; output and error are truncated or created with
  // mode 0600.
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, error.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  const bool started = Spawn(pid, command, actions, extraEnvironment);
  posix_spawn_file_actions_destroy(&actions);
  return started ? ExitStatus(pid) : -1;
}

struct InteractiveChild::Handles {
  pid_t pid = 0;
  int toChild = -1;
  int fromChild = -1;
};

InteractiveChild::InteractiveChild(const std::vector<std::string>& command)
    : handles_(new Handles) {
  int toChild[2];
  int fromChild[2];
  // On a failed pipe the pid stays 0 and both parent ends stay -1, so Started is false, Write
  // returns false and ReadLine returns an empty line.
  if (::pipe(toChild) != 0) return;
  if (::pipe(fromChild) != 0) {
    ::close(toChild[0]);
    ::close(toChild[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child gets the pipes' other ends as standard input and output and closes the parent's
  // ends, so that closing the parent's write end gives the child end of input.
  posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
  posix_spawn_file_actions_addclose(&actions, toChild[1]);
  posix_spawn_file_actions_addclose(&actions, fromChild[0]);
  const bool started = Spawn(handles_->pid, command, actions, {});
  posix_spawn_file_actions_destroy(&actions);
  ::close(toChild[0]);
  ::close(fromChild[1]);
  if (!started) {
    ::close(toChild[1]);
    ::close(fromChild[0]);
    handles_->pid = 0;
    return;
  }
  // A child that ends early must fail the test, not kill it.
  ::signal(SIGPIPE, SIG_IGN);
  handles_->toChild = toChild[1];
  handles_->fromChild = fromChild[0];
}

InteractiveChild::~InteractiveChild() {
  CloseInput();
  // Input is closed first so the child can reach end of input and end before it is waited on.
  if (handles_->pid != 0) Wait();
  if (handles_->fromChild >= 0) ::close(handles_->fromChild);
  delete handles_;
}

bool InteractiveChild::Started() const {
  return handles_->pid != 0;
}

bool InteractiveChild::Write(std::string_view text) {
  return handles_->toChild >= 0 &&
         ::write(handles_->toChild, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

std::string InteractiveChild::ReadLine(int timeoutMilliseconds) {
  std::string line;
  char c = 0;
  // One byte per read, so nothing after the LF is taken from the pipe.
  while (handles_->fromChild >= 0 && (line.empty() || line.back() != '\n')) {
    pollfd ready{handles_->fromChild, POLLIN, 0};
    // The timeout applies to each byte, not to the whole line; a timeout, a poll error or end of
    // output (read returning 0) ends the loop with whatever was read.
    if (::poll(&ready, 1, timeoutMilliseconds) != 1 || ::read(handles_->fromChild, &c, 1) != 1)
      break;
    line.push_back(c);
  }
  return line;
}

void InteractiveChild::CloseInput() {
  if (handles_->toChild < 0) return;
  ::close(handles_->toChild);
  handles_->toChild = -1;
}

int InteractiveChild::Wait() {
  if (handles_->pid == 0) return -1;
  // Closing input before waiting avoids waiting forever on a child that reads until end of input.
  CloseInput();
  const int status = ExitStatus(handles_->pid);
  handles_->pid = 0;
  return status;
}

}  // namespace feniko::testing_support
