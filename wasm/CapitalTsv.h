#pragma once

// The TSV that `feniko-cli rmb --tsv` writes for a text of amounts, one a
// line: AMOUNT TAB ok|message|error TAB the text, each line ending in LF.

#include <string>
#include <string_view>

namespace feniko::wasm {

// Lines end at LF, and one CR right before it is dropped; a last line without
// LF still counts and keeps a CR at its end. `text` must have 16 readable
// bytes in front of it (whatever they hold), for the quick reading of plain
// amounts. `out` is cleared first and keeps its storage.
void CapitalTsv(std::string_view text, std::string& out);

}  // namespace feniko::wasm
