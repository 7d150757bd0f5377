#pragma once

// feniko-cli run as a separate program by a test: its arguments, standard
// input, output and error, and its exit status.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/tests/ChildProcess.h"
#include "cli/tests/FenikoCliCommand.h"

namespace feniko::testing_support {

namespace fs = std::filesystem;

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// feniko-cli with `arguments` after it.
inline std::vector<std::string> CliCommand(const std::vector<std::string>& arguments) {
  std::vector<std::string> command = kFenikoCliCommand;
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

class FenikoCli : public testing::Test {
 protected:
  void SetUp() override {
    // A parameterised test's name holds "/"; the folder must be one level.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::replace(name.begin(), name.end(), '/', '-');
    dir_ = fs::temp_directory_path() /
           ("feniko-cli-test-" + std::to_string(CurrentProcessId()) + "-" + name);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs feniko-cli with `arguments`, `input` on standard input.
  CliRun Run(const std::vector<std::string>& arguments, const std::string& input,
             const std::vector<std::string>& extraEnvironment = {}) {
    const fs::path in = dir_ / "in", out = dir_ / "out", err = dir_ / "err";
    std::ofstream(in, std::ios::binary) << input;
    CliRun run;
    run.status = RunToEnd(CliCommand(arguments), in, out, err, extraEnvironment);
    if (run.status == -1) ADD_FAILURE() << "cannot start " << kFenikoCliCommand.back();
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
  }

  fs::path dir_;
};

// A run of feniko-cli and all it should write (FenikoCliTest.cpp runs them,
// each file of tests instantiates its own table).
struct CliCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  int status;
  std::string out;
  std::string err;
};

inline void PrintTo(const CliCase& c, std::ostream* os) {
  *os << c.name;
}

class FenikoCliRuns : public FenikoCli, public testing::WithParamInterface<CliCase> {};

}  // namespace feniko::testing_support
