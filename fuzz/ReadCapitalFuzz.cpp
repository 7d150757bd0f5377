// ReadCapital on arbitrary bytes.
//
// Input: the text, as it is.
// Laws:
//  - nothing crashes or leaks, whatever the bytes;
//  - a refused text gives a refusal code, at a position inside the text or
//    at its end, and nothing else;
//  - an accepted text gives an amount from 1 fen to 10^15 - 1 fen, the
//    converter's text for that amount, and findings (never refusal codes)
//    in the order of their positions, inside the text;
//  - the converter's text reads back to the same amount with no finding.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzLaw.h"
#include "convert/CapitalText.h"
#include "convert/FieldFen.h"
#include "convert/ReadCapital.h"

namespace feniko::fuzz {
namespace {

// An upper bound of the characters in a text: its bytes.
void CheckPosition(const CapitalNote& note, std::string_view text, std::string_view what) {
  if (note.position > text.size())
    Broken(std::string(what) + " stands inside the text or at its end",
           Quoted(text) + ": " + std::string(note.name()) + " at " + std::to_string(note.position));
}

void Check(std::string_view text) {
  const CapitalReading reading = ReadCapital(text);
  if (!reading.accepted) {
    if (!IsCapitalRefusal(reading.refusal.code))
      Broken("a refused text gives a refusal code", Quoted(text));
    if (!reading.canonical.empty() || !reading.findings.empty() || reading.fen != 0)
      Broken("a refused text gives nothing but its refusal", Quoted(text));
    CheckPosition(reading.refusal, text, "a refusal");
    return;
  }
  if (reading.fen == 0 || reading.fen >= kFieldFenLimit)
    Broken("an accepted text says 1 fen to 10^15 - 1 fen",
           Quoted(text) + " read as " + std::to_string(reading.fen));
  if (reading.canonical != CapitalText(reading.fen).view())
    Broken("an accepted text comes with the converter's text for its amount",
           Quoted(text) + " gave " + Quoted(reading.canonical));
  std::size_t previous = 0;
  for (const CapitalNote& note : reading.findings) {
    if (IsCapitalRefusal(note.code)) Broken("findings are no refusals", Quoted(text));
    if (note.position < previous) Broken("findings come in the order of positions", Quoted(text));
    CheckPosition(note, text, "a finding");
    previous = note.position;
  }
  const CapitalReading again = ReadCapital(reading.canonical);
  if (!again.accepted || again.fen != reading.fen || !again.findings.empty())
    Broken("the converter's text reads back to the same amount with no finding",
           Quoted(text) + " read as " + std::to_string(reading.fen) + "; " +
               Quoted(reading.canonical) +
               (again.accepted ? " read as " + std::to_string(again.fen)
                               : " refused: " + std::string(again.refusal.name())));
}

}  // namespace
}  // namespace feniko::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  feniko::fuzz::Check(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
