#pragma once

// How the exports answer JavaScript, stated once on this side; the module
// (js/api.mjs, CONTRACT) states it once on its side, and compares the two
// when it loads (feniko_contract), so that neither can change alone.

#include <array>
#include <cstdint>
#include <string_view>

namespace feniko::wasm::contract {

// A capital text's answer: its length in code units << kCapitalKindBits | its kind.
enum CapitalKind : std::uint32_t {
  kCapitalResult,
  kCapitalInvalid,
  kCapitalError,
  kCapitalNoMemory
};
inline constexpr std::array<std::string_view, 4> kCapitalKindNames = {"result", "invalid", "error",
                                                                      "noMemory"};
inline constexpr int kCapitalKindBits = 2;

// The tax page's answer: the length of its texts << kTaxFlagBits | the flags
// below | its kind. The texts, each ended by U+0000: kTaxLines lines, then
// kTaxFigures figures, then the message.
enum TaxKind : std::uint32_t { kTaxResult, kTaxInvalid, kTaxFree, kTaxNoMemory };
inline constexpr std::array<std::string_view, 4> kTaxKindNames = {"result", "invalid", "taxFree",
                                                                  "noMemory"};
inline constexpr std::uint32_t kTaxKindMask = 3;
inline constexpr std::uint32_t kTaxBlue = 1 << 2;
inline constexpr std::uint32_t kTaxSelectsIncome = 1 << 3;
inline constexpr int kTaxFlagBits = 4;
inline constexpr int kTaxLines = 6;
inline constexpr int kTaxFigures = 6;

// A piece of TSV: its size in bytes << kTsvStateBits | the state of the lines.
enum TsvState : std::uint32_t { kTsvDone, kTsvMore, kTsvNoMemory };
inline constexpr std::array<std::string_view, 3> kTsvStateNames = {"done", "more", "noMemory"};
inline constexpr int kTsvStateBits = 2;

// The separator's answer: its length in code units << kSeparatorBits | refused.
inline constexpr std::uint32_t kSeparatorRefused = 1;
inline constexpr int kSeparatorBits = 1;

// A capital text read back: the length of its texts << kReadingKindBits | its
// kind. The texts, each ended by U+0000: accepted, the fen value, the amount
// shown, the converter's text, then the notes; refused, the refusal's note. A
// note is three texts: the index of its code in kCapitalCodes, its position,
// and its line as the page shows it.
enum ReadingKind : std::uint32_t { kReadingAccepted, kReadingRefused, kReadingNoMemory };
inline constexpr std::array<std::string_view, 3> kReadingKindNames = {"accepted", "refused",
                                                                      "noMemory"};
inline constexpr int kReadingKindBits = 2;

// A figure checked against a capital text: the length of its texts <<
// kCheckKindBits | its kind. The texts, each ended by U+0000: the verdict,
// for same and different the figure's fen value, amount shown and
// converter's text, then the text's reading: its kind's index, then its texts
// as a reading's answer has them.
enum CheckKind : std::uint32_t {
  kCheckSame,
  kCheckDifferent,
  kCheckFigureUnusable,
  kCheckTextRefused,
  kCheckNoMemory
};
inline constexpr std::array<std::string_view, 5> kCheckKindNames = {
    "same", "different", "figureUnusable", "textRefused", "noMemory"};
inline constexpr int kCheckKindBits = 3;

// `units` with `low` in the low `lowBits` bits.
constexpr std::uint32_t Packed(std::uint32_t units, std::uint32_t low, int lowBits) {
  return units << lowBits | low;
}

}  // namespace feniko::wasm::contract
