#pragma once

// Reading a capital-numeral amount back: the exact amount a written 大写 text
// says, whether it may stand as the rules for cheques and settlement vouchers
// have it, and what in it differs from the text the converter writes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "convert/UConvert.h"

namespace feniko {

// Every finding and refusal, by a name that the front ends carry verbatim
// (lowerCamel) and the message the pages show. The order of the enumeration
// is the order of kCapitalCodes.
enum class CapitalCode : std::uint8_t {
  // Findings: the text is read, in a form the rules allow but the converter
  // does not write.
  kCurrencyPrefix,
  kYuanVariant,
  kTraditionalForm,
  kZhengVariant,
  kOptionalZero,
  kWholeAfterJiao,
  kLeadingShi,
  // Refusals: the text must not stand.
  kEmpty,
  kInvalidUtf8,
  kForbiddenCharacter,
  kUnknownCharacter,
  kUnitOutOfOrder,
  kDigitWithoutUnit,
  kZeroBeforeUnit,
  kUnitWithoutDigit,
  kWholeAfterFen,
  kOutOfRange,
  kMissingWhole,
  kMissingZero,
  kStrayZero,
  kMissingYuan,
  kTextAfterWhole,
};

struct CapitalCodeText {
  CapitalCode code;
  std::string_view name;
  std::string_view message;
};

inline constexpr CapitalCode kFirstCapitalRefusal = CapitalCode::kEmpty;

inline constexpr std::array<CapitalCodeText, 22> kCapitalCodes = {{
    {CapitalCode::kCurrencyPrefix, "currencyPrefix", "金额前写有“人民币”。"},
    {CapitalCode::kYuanVariant, "yuanVariant", "以“圆”代“元”。"},
    {CapitalCode::kTraditionalForm, "traditionalForm", "用了繁体字（貳、陸、億、萬、圓）。"},
    {CapitalCode::kZhengVariant, "zhengVariant", "以“正”代“整”。"},
    {CapitalCode::kOptionalZero, "optionalZero",
     "此处的“零”可写可不写（其前的万位、元位等是零，其后的千位、角位不是零）。"},
    {CapitalCode::kWholeAfterJiao, "wholeAfterJiao", "到“角”为止的金额，“整”字可写可不写。"},
    {CapitalCode::kLeadingShi, "leadingShi", "开头的“拾”前没有“壹”，容易被涂改。"},
    {CapitalCode::kEmpty, "empty", "没有大写金额。"},
    {CapitalCode::kInvalidUtf8, "invalidUtf8", "文本不是有效的 UTF-8 编码。"},
    {CapitalCode::kForbiddenCharacter, "forbiddenCharacter",
     "大写金额不得使用此字（一、二、三……十、两、念、毛、另、〇、阿拉伯数字等）。"},
    {CapitalCode::kUnknownCharacter, "unknownCharacter", "此字不是大写金额用字。"},
    {CapitalCode::kUnitOutOfOrder, "unitOutOfOrder", "单位重复或顺序颠倒。"},
    {CapitalCode::kDigitWithoutUnit, "digitWithoutUnit", "数字后缺少单位。"},
    {CapitalCode::kZeroBeforeUnit, "zeroBeforeUnit", "“零”不能直接写在单位前。"},
    {CapitalCode::kUnitWithoutDigit, "unitWithoutDigit", "单位前缺少数字。"},
    {CapitalCode::kWholeAfterFen, "wholeAfterFen", "到“分”为止的金额后不能写“整”。"},
    {CapitalCode::kOutOfRange, "outOfRange", kAmountOutOfRangeMessage},
    {CapitalCode::kMissingWhole, "missingWhole", "到“元”为止的金额后须写“整”。"},
    {CapitalCode::kMissingZero, "missingZero", "此处须写“零”。"},
    {CapitalCode::kStrayZero, "strayZero", "此处不能写“零”。"},
    {CapitalCode::kMissingYuan, "missingYuan", "缺少“元”。"},
    {CapitalCode::kTextAfterWhole, "textAfterWhole", "“整”字后不能再有文字。"},
}};

constexpr bool CapitalCodesInOrder() {
  for (std::size_t i = 0; i < kCapitalCodes.size(); ++i)
    if (static_cast<std::size_t>(kCapitalCodes[i].code) != i) return false;
  return true;
}
static_assert(CapitalCodesInOrder());

constexpr const CapitalCodeText& CapitalCodeTextOf(CapitalCode code) {
  return kCapitalCodes[static_cast<std::size_t>(code)];
}
constexpr bool IsCapitalRefusal(CapitalCode code) {
  return code >= kFirstCapitalRefusal;
}

// A finding or a refusal where it was met: `position` counts the characters
// (Unicode code points) in front of it, from 0; a refusal for something
// missing stands where it belongs, the end of the text included. In a text
// that is not UTF-8, the malformed bytes stand at the position where the
// first of them begins.
struct CapitalNote {
  CapitalCode code = CapitalCode::kEmpty;
  std::size_t position = 0;

  std::string_view name() const { return CapitalCodeTextOf(code).name; }
  std::string_view message() const { return CapitalCodeTextOf(code).message; }
  bool operator==(const CapitalNote&) const = default;
};

struct CapitalReading {
  bool accepted = false;
  // Accepted: the amount in fen (1 to 10^15 - 1), the converter's text for
  // it, and the findings in the order of their positions.
  std::uint64_t fen = 0;
  std::string canonical;
  std::vector<CapitalNote> findings;
  // Refused: the first fault from the left, faults in the 零s counting only
  // when the rest is in order.
  CapitalNote refusal;
};

// Reads a capital text. The converter's own texts read back with no finding;
// the rules also allow, each read with its finding:
//   "人民币壹佰元整"   -> 10000 fen, currencyPrefix at 0
//   "壹佰圆整"        -> yuanVariant at 2;   "貳萬圓整" -> traditionalForm at 0, 1, 2
//   "壹佰元正"        -> zhengVariant at 3;  "伍角整" -> wholeAfterJiao at 2
//   "拾万元整"        -> 10000000 fen, leadingShi at 0 (a 拾 with no 壹 invites tampering)
// A zero digit, or a run of them, between two nonzero digits is one 零, and
// is required, except where the run ends at the 万 or 元 position (or the 亿
// position, by the same reasoning) and the next digit is the 仟 or the 角:
// that 零 may be left out, which the converter does:
//   "陆仟零柒元壹角肆分"     6007.14, the 零 required ("陆仟柒元…" is missingZero at 2)
//   "壹仟陆佰捌拾元零叁角贰分" 1680.32, optionalZero at 7 (the converter: …捌拾元叁角贰分)
//   "壹拾万零柒仟元伍角叁分"   107000.53, optionalZero at 3
//   "叁佰贰拾伍元零肆分"      325.04: 零 after 元 before the fen, required
//   "壹万零壹仟元整"          strayZero at 2: the 万 position is not zero
// 整 (or 正) is required after 元, allowed after 角, refused after 分:
//   "壹佰元" -> missingWhole at 3 (the end);  "壹佰元零伍分整" -> wholeAfterFen at 6
// Units run from 万亿 down to 分, each at most once; 万 before 亿 makes 万亿:
//   "壹万零伍亿元整" -> 1000500000000 yuan;  "壹万贰万元整" -> unitOutOfOrder at 3
//   "壹亿壹万亿元整" -> unitOutOfOrder at 4; "壹拾万亿元整" -> outOfRange at 0 (10^13 yuan)
// Other refusals. The refusal names the first fault from the left; the 零s
// are judged once every character and unit is in place ("壹万贰万元整" is
// refused for its units, not for the 零 that 贰 lacks):
//   ""  -> empty at 0;  "人民币" -> empty at 3;  "\xFF" -> invalidUtf8 at 0
//   "一百元整" -> forbiddenCharacter at 0 (also 两 念 毛 另 〇, digits 0-9);
//   "壹佰元整。" -> unknownCharacter at 4
//   "壹佰贰" -> digitWithoutUnit at 2 (read aloud it says 120);  "壹佰零拾元整" -> zeroBeforeUnit
//   at 2 "壹佰拾元整" -> unitWithoutDigit at 2;  "壹佰伍角" -> missingYuan at 2 "壹元整伍角" ->
//   textAfterWhole at 3;  "零伍分", "壹元零伍角" -> strayZero at 0, 2
// The converter writes nothing for 0 fen, and the empty text is refused, so
// no text reads as 0 ("零元整" is zeroBeforeUnit at 0).
// Never reads through a floating-point type; allocates only for an accepted
// answer; any bytes are read safely.
CapitalReading ReadCapital(std::string_view text);

}  // namespace feniko
