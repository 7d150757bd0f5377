#pragma once

// Reading a capital text back, and checking it against a figure: the work of
// an accounts department on a cheque or an invoice, where the figure
// (¥1,680.32) and the capital text (人民币壹仟陆佰捌拾元叁角贰分) must say the
// same amount, in a form the rules accept.

#include <cstdint>
#include <string>
#include <string_view>

#include "convert/ReadCapital.h"

namespace feniko {

// A fen value as the pages show an amount read back: yuan, the decimal
// separator, two decimals.
//   10530 -> "105.30"    7 -> "0.07"    100000000 -> "1000000.00"
std::string ShownYuan(std::uint64_t fen);

// A finding or a refusal as a line of the page: its place counted from 1,
// then its message.
//   {kMissingZero, 2} -> "第 3 字：此处须写“零”。"
std::string ShownCapitalNote(const CapitalNote& note);

struct CapitalCheckOutcome {
  enum class Kind { Same, Different, FigureUnusable, TextRefused };
  Kind kind = Kind::FigureUnusable;
  // Same, Different: the figure's fen value and the converter's text for it.
  std::uint64_t figureFen = 0;
  std::string figureText;
  // The capital text as ReadCapital reads it (accepted for Same and
  // Different; for FigureUnusable it may be either).
  CapitalReading reading;
  // The page's verdict line:
  //   Same:           "大小写金额一致：1680.32 元"
  //   Different:      "大小写金额不符：小写 1680.32 元（壹仟陆佰捌拾元叁角贰分），
  //                    大写 1680.23 元（壹仟陆佰捌拾元贰角叁分）" (one line)
  //   FigureUnusable: the conversion page's message for the figure, or the
  //                   general error display's text for the converter's failure
  //   TextRefused:    ShownCapitalNote of the refusal
  std::string verdict;
};

// The figure is read as the conversion page reads it (ConversionFen: the same
// fen rounding), the text by ReadCapital. An unusable figure is the verdict
// even when the text is refused too: the figure is what the text is held
// against. Never throws (but for running out of memory).
CapitalCheckOutcome CheckCapital(std::string_view figure, std::string_view text);

}  // namespace feniko
