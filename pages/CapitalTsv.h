#pragma once

// The conversion page for a batch of amounts, one a line, as TSV: per line
// AMOUNT TAB ok|message|error TAB the text, LF. Lines end at LF, and one CR
// right before it is dropped; a last line without LF still counts and keeps a
// CR at its end. The TSV goes into a caller's buffer, a piece at a time, so
// that a batch of any size runs in the memory of one piece of input and one
// of output.

#include <cstddef>
#include <string>
#include <string_view>

#include "pages/Conversion.h"
#include "pages/PlainAmount.h"

namespace feniko {

class CapitalTsvWriter {
 public:
  struct Step {
    // Bytes of the text taken: whole lines only.
    std::size_t taken;
    // The end of what was written.
    char* end;
  };

  // Writes the TSV of the lines at the front of `text` into [out, limit), as
  // many as fit. Without `last`, `text` is whole lines, each ended by LF (the
  // rest of a line waits for the text behind it); with `last`, it is the end
  // of the input, and a rest without LF is its last line. `text` must have
  // kReadableAroundLine readable bytes in front of it and behind its end
  // (whatever they hold).
  //
  // The TSV of a line that does not fit is kept and handed out first by the
  // next calls, which take the text from behind that line: call again, with
  // fresh room, until the text is taken and Pending() is false. Any room
  // larger than 0 makes progress; room of kRoomForPlainLine or more takes
  // at least one line.
  Step Write(std::string_view text, bool last, char* out, const char* limit);

  // Whether TSV of a line taken is still to be written.
  bool Pending() const { return pendingFrom_ < pending_.size(); }

  // Whether every line so far gave a capital text (not the page message nor
  // an error).
  bool AllUsable() const { return allUsable_; }

  // The room that the TSV of a line written the quick way takes at most.
  static constexpr std::size_t kRoomForPlainLine =
      kReadableAroundLine + 4 + kCapitalTextMaxBytes + kCapitalTextSpareBytes + 1;

 private:
  // A line that is not a plain amount, the page's general way. Apart from
  // Write: its exception handling and its strings stay off the plain lines.
  char* WriteGeneralLine(std::string_view line, char* out, const char* limit);
  // Writes what fits of the TSV kept back.
  char* WritePending(char* out, const char* limit);

  ConvertOutcome outcome_;
  std::string pending_;
  std::size_t pendingFrom_ = 0;
  bool allUsable_ = true;
};

}  // namespace feniko
