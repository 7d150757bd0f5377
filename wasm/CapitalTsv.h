#pragma once

// The TSV that `feniko-cli rmb --tsv` writes for a text of amounts, one a
// line: AMOUNT TAB ok|message|error TAB the text, each line ending in LF.

#include <cstddef>
#include <memory>
#include <string_view>

#include "pages/Conversion.h"

namespace feniko::wasm {

class CapitalTsv {
 public:
  // The TSV of `text`, valid until the next call. Lines end at LF, and one
  // CR right before it is dropped; a last line without LF still counts and
  // keeps a CR at its end. `text` must have 16 readable bytes in front of it
  // (whatever they hold), for the quick reading of plain amounts.
  std::string_view Write(std::string_view text);

 private:
  // Room for `bytes` more behind the end; returns where they go.
  char* Room(std::size_t bytes);
  void Append(std::string_view bytes);
  // A line that is not a plain amount, the page's general way. Apart from
  // Write: its exception handling and its strings stay off the plain lines.
  void AppendGeneralLine(std::string_view line);

  // Grown, never cleared: filling memory that is written next costs as much
  // as the writing.
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  ConvertOutcome outcome_;
};

}  // namespace feniko::wasm
