#pragma once

// Windows hands a program its arguments as UTF-16 (wmain); the tool reads
// UTF-8 like everywhere else, so each argument is the text that was typed,
// whatever the ANSI code page can show.

#include <string>
#include <vector>

namespace feniko::cli {

// Each argument in UTF-8; an unpaired surrogate becomes U+FFFD.
std::vector<std::string> Utf8Arguments(int argc, const wchar_t* const* argv);

}  // namespace feniko::cli
