#include "cli/Output.h"

#include <cstdio>

namespace feniko::cli {

Output::Output() : block_(new char[kBlock]) {
  // The blocks are gathered here; the C library passes them on as they are.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
}

void Output::OutLarge(std::string_view text) {
  Flush();
  if (text.size() >= kBlock) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return;
  }
  std::memcpy(block_.get(), text.data(), text.size());
  used_ = text.size();
}

void Output::Err(std::string_view text) {
  Flush();
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

void Output::Flush() {
  if (used_ > 0) std::fwrite(block_.get(), 1, used_, stdout);
  used_ = 0;
  std::fflush(stdout);
}

bool Output::Good() const {
  return !std::ferror(stdout);
}

}  // namespace feniko::cli
