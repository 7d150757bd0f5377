#pragma once

// What feniko-cli writes for `read` (a capital text read back) and `check`
// (a figure against a capital text), with the page's texts.

#include <string_view>

#include "cli/Output.h"

namespace feniko::cli {

// Each returns true when the answer is the good one: the text read (findings
// or not), or the figure and the text the same amount.

// Default: the amount in figures, the converter's text for it, a line per
// finding; or the refusal's line.
// --tsv: TEXT TAB ok TAB amount TAB converter's text TAB findings (code@position,
//        comma-separated, possibly none)
//     or TEXT TAB refused TAB code TAB position TAB message.
bool ReportRead(Output& output, std::string_view text, bool tsv);

// Default: the verdict line, then a line per finding in the text.
// --tsv: FIGURE TAB TEXT TAB then
//          same TAB amount TAB converter's text TAB findings
//          different TAB figure's amount TAB its text TAB text's amount TAB its text TAB findings
//          unusable TAB the message for the figure
//          refused TAB code TAB position TAB message
bool ReportCheck(Output& output, std::string_view figure, std::string_view text, bool tsv);

// ReportCheck for a line of standard input: the figure, a TAB, the text (a
// line without a TAB is a figure with an empty text).
bool ReportCheckLine(Output& output, std::string_view line, bool tsv);

// What --help says of the two commands, after the rest.
inline constexpr std::string_view kCapitalHelp =
    R"(
Capital texts (大写金额) read back:
       feniko-cli read [--tsv] [TEXT...]
       feniko-cli check [--tsv] [FIGURE TEXT...]

read   The exact amount of each capital text, the converter's text for it and
       what in it differs from that text in a form the rules allow (人民币 in
       front, 圆 for 元, 正 for 整, traditional forms, a 零 that may be left
       out, 整 after 角, a leading 拾 without 壹); or why it must not stand,
       and where. Places count characters: from 1 in the lines shown, from 0
       in --tsv.
check  Whether FIGURE (read as the rmb command reads it) and TEXT say the same
       amount: the same, different (both amounts said), the figure unusable,
       or the text refused. Arguments come in pairs; standard input holds one
       pair a line, FIGURE TAB TEXT.

--tsv  Exactly one line per text or pair: the input as given, a TAB, then
         read:  ok TAB amount TAB converter's text TAB findings
                or refused TAB code TAB position TAB message
         check: same TAB amount TAB converter's text TAB findings,
                different TAB figure's amount TAB its text TAB text's amount
                  TAB its text TAB findings,
                unusable TAB message, or refused TAB code TAB position TAB message
       findings: code@position for each, separated by commas (none: empty).

Exit status of read: 0 when every text was read (with findings or none), 1
when any was refused; of check: 0 when every pair says the same amount, 1
when any differs, has an unusable figure or a refused text; 2 for a usage
error.
)";

}  // namespace feniko::cli
