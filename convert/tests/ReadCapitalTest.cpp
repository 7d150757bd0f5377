/*
 * Tests ReadCapital, which reads a capital-numeral text back into a fen value, a canonical text
 * and a list of findings, or refuses it with one reason; positions in both count characters, not
 * bytes. Every converter text up to 10^7 fen, and a million random ones, must read back exactly
 * with no findings. Variants built from converter texts (the 人民币 prefix, other character forms, 整
 * after 角, a leading 拾, optional 零) must read to the same value with exactly their listed
 * findings. Hand-written tables pin down findings and one refusal per reason, and a last test
 * checks the codes' names.
 */
#include "convert/ReadCapital.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "convert/CapitalText.h"
#include "convert/FieldFen.h"
#include "numtext/Utf8.h"

namespace feniko {
namespace {

// Encodes each code point with AppendUtf8, building UTF-8 input texts from the UTF-32 variants.
std::string Utf8(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) AppendUtf8(out, c);
  return out;
}

// The converter's texts are all three-byte characters.
std::u32string Chars(std::string_view text) {
  std::u32string out;
  // Decodes each three-byte sequence from its low bits. For example, 元 is E5 85 83, giving 5<<12 |
  // 5<<6 | 3 = U+5143. A trailing partial character is dropped.
  for (std::size_t i = 0; i + 2 < text.size(); i += 3)
    out.push_back((char32_t{static_cast<unsigned char>(text[i])} & 0x0F) << 12 |
                  (char32_t{static_cast<unsigned char>(text[i + 1])} & 0x3F) << 6 |
                  (static_cast<unsigned char>(text[i + 2]) & 0x3F));
  return out;
}

// Formats each note as name@position, for failure messages.
std::string Describe(const std::vector<CapitalNote>& notes) {
  std::string out;
  for (const CapitalNote& note : notes)
    out += std::string(note.name()) + "@" + std::to_string(note.position) + " ";
  return out;
}

std::string Describe(const CapitalReading& reading) {
  if (!reading.accepted)
    return "refused " + std::string(reading.refusal.name()) + "@" +
           std::to_string(reading.refusal.position);
  // An accepted reading shows its value, canonical text and findings, so a mismatch in any of the
  // three is visible.
  return "fen " + std::to_string(reading.fen) + " " + reading.canonical + " " +
         Describe(reading.findings);
}

// Reading the converter's text gives the fen value back with no finding.
// Returns false (after one failure) when it does not.
bool ReadsBack(std::uint64_t fen) {
  const CapitalText text(fen);
  const CapitalReading reading = ReadCapital(text.view());
  // The canonical text must equal the converter's own, so reading and writing agree on one form
  // for each amount.
  if (reading.accepted && reading.fen == fen && reading.findings.empty() &&
      reading.canonical == text.view())
    return true;
  ADD_FAILURE() << "fen " << fen << " " << text.view() << ": " << Describe(reading);
  return false;
}

// Every fen value up to 10^7, that is every amount up to 100000 yuan. (0 fen
// is the empty text, which is refused: see Refusals.)
TEST(ReadCapital, ReadsBackEveryConverterTextUpTo10To7Fen) {
  std::uint64_t failures = 0;
  // Starts at 1 because 0 fen is the empty text, and stops after ten failures to keep the output
  // short.
  for (std::uint64_t fen = 1; fen <= 10'000'000 && failures < 10; ++fen)
    if (!ReadsBack(fen)) ++failures;
  EXPECT_EQ(failures, 0u);
}

TEST(ReadCapital, ReadsBackAMillionRandomConverterTexts) {
  // The fixed seed repeats the same values from run to run under one standard library; the
  // distribution's mapping may differ between libraries.
  std::mt19937_64 random(27);
  // Every nonzero value that the fifteen-position field can hold.
  std::uniform_int_distribution<std::uint64_t> fen(1, kFieldFenLimit - 1);
  std::uint64_t failures = 0;
  for (int i = 0; i < 1'000'000 && failures < 10; ++i)
    if (!ReadsBack(fen(random))) ++failures;
  EXPECT_EQ(failures, 0u);
}

// Fen values of every length with zeros in every pattern the zero rules care
// for, and random ones: where the variants are tried.
std::vector<std::uint64_t> BroadValues() {
  std::set<std::uint64_t> values;
  for (int length = 1; length <= 15; ++length)
    for (std::uint32_t zeros = 0; zeros < (1u << (length - 1)); zeros += 1 + zeros / 64) {
      std::uint64_t fen = 0;
      for (int position = 0; position < length; ++position) {
        const bool zero = position > 0 && (zeros >> (position - 1) & 1u) != 0;
        // Nonzero positions get 1 + (position*7 + length) % 9, so the digit varies with both
        // position and length.
        fen = fen * 10 + (zero ? 0 : 1 + (position * 7 + length) % 9);
      }
      values.insert(fen);
    }
  std::mt19937_64 random(2027);
  for (int i = 0; i < 3000; ++i) {
    std::uint64_t fen = 0;
    for (int position = 0; position < 15; ++position)
      fen = fen * 10 + (random() % 2 == 0 ? 0 : 1 + random() % 9);
    // Each digit is zero with even odds. An all-zero draw is skipped because 0 fen is refused.
    if (fen != 0) values.insert(fen);
  }
  // The fen values of the hand-written examples, so that their variants are tried too.
  for (const std::uint64_t fen : {168032ull, 10700053ull, 600714ull, 1640902ull, 32504ull})
    values.insert(fen);
  // The set has already removed duplicates and sorted the values.
  return {values.begin(), values.end()};
}

std::array<int, 15> FieldOf(std::uint64_t fen) {
  std::array<int, 15> digit{};
  // digit[14] takes the last fen digit and digit[0] the highest, so index p is field position p: 4
  // is 亿, 8 is 万, 12 is 元, 13 is 角 and 14 is 分.
  for (int p = 14; p >= 0; --p, fen /= 10) digit[p] = static_cast<int>(fen % 10);
  return digit;
}

struct Variant {
  std::u32string text;
  std::vector<CapitalNote> findings;
};

// Where the rules let a 零 be written that the converter leaves out: before
// the 仟 digit or the jiao when the unit position just above is zero and a
// higher digit is not. Each as (field position of the digit, index in the
// text of the character the 零 goes before).
std::vector<std::pair<int, std::size_t>> OptionalZeroPlaces(std::uint64_t fen,
                                                            const std::u32string& text) {
  const std::array<int, 15> d = FieldOf(fen);
  std::vector<std::pair<int, std::size_t>> places;
  // Positions 5, 9 and 13 are the 仟 digit under 亿, the 仟 digit under 万, and the jiao. p - 1 is the
  // 亿, 万 or 元 position just above each.
  for (const int p : {5, 9, 13}) {
    bool higher = false;
    for (int q = 0; q < p - 1; ++q) higher = higher || d[q] != 0;
    // Example 10700053: d[7] is 1, d[8] is 0 and d[9] is 7, so p = 9 qualifies. d[12] is 0 and
    // d[13] is 5, so p = 13 qualifies as well.
    if (d[p] == 0 || d[p - 1] != 0 || !higher) continue;
    // The unit that closes the group above, then the digit.
    const char32_t above = p == 13 ? U'元' : U'亿';
    std::size_t at;
    if (p == 13) {
      // The character after 元. In 壹拾万柒仟元伍角叁分 that is index 6, before 伍.
      at = text.find(above) + 1;
    } else if (p == 9) {
      // The 仟 of the 元 group is the last 仟 of the text.
      at = text.rfind(U'仟') - 1;
    } else {
      // The 零 goes right after the 亿: index 3 in 壹拾亿壹仟万元整.
      at = text.find(above) + 1;
    }
    places.push_back({p, at});
  }
  return places;
}

std::vector<Variant> VariantsOf(std::uint64_t fen) {
  // Works on the converter's text as UTF-32, so each index is a character position, as the
  // findings count them.
  const std::u32string text = Chars(CapitalText(fen).view());
  std::vector<Variant> variants;
  variants.push_back({U"人民币" + text, {{CapitalCode::kCurrencyPrefix, 0}}});
  // Each character with its other forms, one at a time and all together.
  const std::vector<std::pair<char32_t, std::pair<char32_t, CapitalCode>>> forms = {
      {U'元', {U'圆', CapitalCode::kYuanVariant}},
      {U'元', {U'圓', CapitalCode::kTraditionalForm}},
      {U'贰', {U'貳', CapitalCode::kTraditionalForm}},
      {U'陆', {U'陸', CapitalCode::kTraditionalForm}},
      {U'亿', {U'億', CapitalCode::kTraditionalForm}},
      {U'万', {U'萬', CapitalCode::kTraditionalForm}},
      {U'整', {U'正', CapitalCode::kZhengVariant}}};
  Variant all{text, {}};
  // Each occurrence of each form gives its own variant, with one finding at its index. The variant
  // all collects the substitutions in text order, so its findings come out sorted by position.
  for (std::size_t i = 0; i < text.size(); ++i) {
    for (const auto& [plain, other] : forms) {
      if (text[i] != plain) continue;
      Variant one{text, {{other.second, i}}};
      one.text[i] = other.first;
      variants.push_back(one);
      if (plain == U'元' && other.first == U'圓') continue;  // 圆 stands for 元 in `all`
      all.text[i] = other.first;
      all.findings.push_back({other.second, i});
    }
  }
  if (!all.findings.empty()) variants.push_back(all);
  // 整 after a closing 角 is noted at its own index, text.size().
  if (text.ends_with(U'角'))
    variants.push_back({text + U'整', {{CapitalCode::kWholeAfterJiao, text.size()}}});
  // Dropping the leading 壹 of 壹拾 is noted at 0.
  if (text.starts_with(U"壹拾"))
    variants.push_back({text.substr(1), {{CapitalCode::kLeadingShi, 0}}});
  // Each optional 零 alone, and all of them, after the prefix.
  const auto places = OptionalZeroPlaces(fen, text);
  Variant zeros{U"人民币" + text, {{CapitalCode::kCurrencyPrefix, 0}}};
  // Inserting from the last place backwards keeps the earlier indices valid in zeros, where all
  // the 零 go into one text. The 3 + at skips the prefix.
  for (std::size_t k = places.size(); k-- > 0;) {
    const std::size_t at = places[k].second;
    Variant one{text, {{CapitalCode::kOptionalZero, at}}};
    one.text.insert(at, 1, U'零');
    variants.push_back(one);
    zeros.text.insert(3 + at, 1, U'零');
  }
  for (std::size_t k = 0; k < places.size(); ++k)
    zeros.findings.push_back({CapitalCode::kOptionalZero, 3 + places[k].second + k});
  if (!places.empty()) variants.push_back(zeros);
  return variants;
}

// Every variant of every broad value must read to the original fen value, the converter's
// canonical text and exactly its listed findings, in order.
TEST(ReadCapital, ReadsEveryVariantToTheSameAmountWithItsFindings) {
  int failures = 0;
  std::set<CapitalCode> met;
  for (const std::uint64_t fen : BroadValues()) {
    for (const Variant& variant : VariantsOf(fen)) {
      const std::string text = Utf8(variant.text);
      const CapitalReading reading = ReadCapital(text);
      // Codes are recorded whether or not the reading succeeds, for the coverage check below.
      for (const CapitalNote& note : variant.findings) met.insert(note.code);
      if (reading.accepted && reading.fen == fen && reading.findings == variant.findings &&
          reading.canonical == CapitalText(fen).view())
        continue;
      ADD_FAILURE() << "fen " << fen << " " << text << ": " << Describe(reading) << " expected "
                    << Describe(variant.findings);
      // Returning at ten failures also skips the coverage check.
      if (++failures == 10) return;
    }
  }
  // Every finding was tried.
  for (const CapitalCodeText& code : kCapitalCodes) {
    // Refusal codes are left out because no variant is refused. Each finding code must have been
    // produced by some variant, so a new finding code needs a variant here.
    if (!IsCapitalRefusal(code.code)) {
      EXPECT_TRUE(met.contains(code.code)) << code.name;
    }
  }
}

struct FindingCase {
  const char* name;
  std::string text;
  std::uint64_t fen;
  std::vector<CapitalNote> findings;
};

void PrintTo(const FindingCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadCapitalFindings : public testing::TestWithParam<FindingCase> {};

TEST_P(ReadCapitalFindings, ReadsTheAmountAndSaysWhatItMet) {
  const FindingCase& c = GetParam();
  const CapitalReading reading = ReadCapital(c.text);
  ASSERT_TRUE(reading.accepted) << Describe(reading);
  EXPECT_EQ(reading.fen, c.fen);
  // Even texts with findings read to the converter's text as their canonical form.
  EXPECT_EQ(reading.canonical, CapitalText(c.fen).view());
  // Findings compare as an ordered vector. For example, 壹元伍角正 must give the 正 note before the
  // whole-after-jiao note, both at 4.
  EXPECT_EQ(reading.findings, c.findings) << Describe(reading.findings);
}

using C = CapitalCode;

// The rules' own examples and the header's.
INSTANTIATE_TEST_SUITE_P(
    Examples, ReadCapitalFindings,
    testing::Values(
        FindingCase{"Prefix", "人民币壹佰元整", 10000, {{C::kCurrencyPrefix, 0}}},
        FindingCase{"CircleYuan", "壹佰圆整", 10000, {{C::kYuanVariant, 2}}},
        FindingCase{"Traditional",
                    "貳萬圓整",
                    2000000,
                    {{C::kTraditionalForm, 0}, {C::kTraditionalForm, 1}, {C::kTraditionalForm, 2}}},
        FindingCase{"TraditionalSixAndYi",
                    "陸億元整",
                    60000000000,
                    {{C::kTraditionalForm, 0}, {C::kTraditionalForm, 1}}},
        FindingCase{"Zheng", "壹佰元正", 10000, {{C::kZhengVariant, 3}}},
        FindingCase{"WholeAfterJiao", "伍角整", 50, {{C::kWholeAfterJiao, 2}}},
        FindingCase{
            "ZhengAfterJiao", "壹元伍角正", 150, {{C::kZhengVariant, 4}, {C::kWholeAfterJiao, 4}}},
        FindingCase{"LeadingShi", "拾万元整", 10000000, {{C::kLeadingShi, 0}}},
        FindingCase{"LeadingShiAfterPrefix",
                    "人民币拾伍元整",
                    1500,
                    {{C::kCurrencyPrefix, 0}, {C::kLeadingShi, 3}}},
        FindingCase{"ZeroRunRequired", "陆仟零柒元壹角肆分", 600714, {}},
        FindingCase{
            "ZeroAtYuanWritten", "壹仟陆佰捌拾元零叁角贰分", 168032, {{C::kOptionalZero, 7}}},
        FindingCase{"ZeroAtYuanLeftOut", "壹仟陆佰捌拾元叁角贰分", 168032, {}},
        FindingCase{
            "ZeroAtWanWritten", "壹拾万零柒仟元伍角叁分", 10700053, {{C::kOptionalZero, 3}}},
        FindingCase{
            "ZeroRunToYuanWritten", "壹拾万柒仟元零伍角叁分", 10700053, {{C::kOptionalZero, 6}}},
        FindingCase{"ZeroAfterYuanBeforeFen", "壹万陆仟肆佰零玖元零贰分", 1640902, {}},
        FindingCase{"ZeroAtYiWritten", "壹拾亿零壹仟万元整", 101000000000, {{C::kOptionalZero, 3}}},
        FindingCase{
            "WanYiAloneThenThousand", "壹万亿零壹仟元整", 100000000100000, {{C::kOptionalZero, 3}}},
        FindingCase{"WanYi", "壹万零伍亿元整", 100050000000000, {}},
        FindingCase{"Top",
                    "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分",
                    999999999999999,
                    {}}),
    [](const testing::TestParamInfo<FindingCase>& info) { return std::string(info.param.name); });

struct RefusalCase {
  const char* name;
  std::string text;
  CapitalNote refusal;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadCapitalRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(ReadCapitalRefusals, RefusesWithTheReasonWhereItIsMet) {
  const RefusalCase& c = GetParam();
  const CapitalReading reading = ReadCapital(c.text);
  // A refusal carries no canonical text and no findings. Its note is compared by name and by
  // character position.
  EXPECT_FALSE(reading.accepted);
  EXPECT_EQ(reading.refusal.name(), c.refusal.name());
  EXPECT_EQ(reading.refusal.position, c.refusal.position);
  EXPECT_TRUE(reading.canonical.empty());
  EXPECT_TRUE(reading.findings.empty());
}

// Positions count characters, not bytes: the broken sequence after 壹佰元 is reported at 3. Where a
// text breaks more than one rule, the table fixes which reason is given. For example, 壹元整零 is
// refused as text after 整, not as a stray zero.
INSTANTIATE_TEST_SUITE_P(
    OnePerReason, ReadCapitalRefusals,
    testing::Values(RefusalCase{"Empty", "", {C::kEmpty, 0}},
                    RefusalCase{"OnlyThePrefix", "人民币", {C::kEmpty, 3}},
                    RefusalCase{"OnlyWhole", "整", {C::kEmpty, 0}},
                    RefusalCase{"InvalidUtf8", "壹\xFF", {C::kInvalidUtf8, 1}},
                    RefusalCase{"TruncatedCharacter", "壹佰元\xE6\x95", {C::kInvalidUtf8, 3}},
                    RefusalCase{"EncodedSurrogate", "\xED\xA0\x80", {C::kInvalidUtf8, 0}},
                    RefusalCase{"OverlongSlash", "\xC0\xAF", {C::kInvalidUtf8, 0}},
                    RefusalCase{"OrdinaryNumeral", "一百元整", {C::kForbiddenCharacter, 0}},
                    RefusalCase{"Liang", "壹佰两元", {C::kForbiddenCharacter, 2}},
                    RefusalCase{"Nian", "念元整", {C::kForbiddenCharacter, 0}},
                    RefusalCase{"Mao", "壹元伍毛", {C::kForbiddenCharacter, 3}},
                    RefusalCase{"Ling", "壹佰另伍元整", {C::kForbiddenCharacter, 2}},
                    RefusalCase{"CircleZero", "壹佰〇伍元整", {C::kForbiddenCharacter, 2}},
                    RefusalCase{"ArabicDigit", "壹佰5元整", {C::kForbiddenCharacter, 2}},
                    RefusalCase{"FullWidthDigit", "５元整", {C::kForbiddenCharacter, 0}},
                    RefusalCase{"Shi", "十元整", {C::kForbiddenCharacter, 0}},
                    RefusalCase{"InventedCharacter", "壹佰元整。", {C::kUnknownCharacter, 4}},
                    RefusalCase{"Space", "壹佰 元整", {C::kUnknownCharacter, 2}},
                    RefusalCase{"TraditionalPrefix", "人民幣壹元整", {C::kUnknownCharacter, 0}},
                    RefusalCase{"WanTwice", "壹万贰万元整", {C::kUnitOutOfOrder, 3}},
                    RefusalCase{"WanYiAfterYi", "壹亿壹万亿元整", {C::kUnitOutOfOrder, 4}},
                    RefusalCase{"YiTwice", "壹亿亿元整", {C::kUnitOutOfOrder, 2}},
                    RefusalCase{"SmallUnitsRising", "壹佰壹仟元整", {C::kUnitOutOfOrder, 3}},
                    RefusalCase{"ShiTwice", "壹拾壹拾元整", {C::kUnitOutOfOrder, 3}},
                    RefusalCase{"JiaoAfterFen", "壹元伍分伍角", {C::kUnitOutOfOrder, 5}},
                    RefusalCase{"ShiAfterYuan", "壹元伍拾", {C::kUnitOutOfOrder, 3}},
                    RefusalCase{"DigitThenDigit", "壹贰元整", {C::kDigitWithoutUnit, 0}},
                    RefusalCase{"DigitAtTheEnd", "壹佰贰", {C::kDigitWithoutUnit, 2}},
                    RefusalCase{"DigitBeforeWhole", "壹佰贰整", {C::kDigitWithoutUnit, 2}},
                    RefusalCase{"ZeroBeforeShi", "壹佰零拾元整", {C::kZeroBeforeUnit, 2}},
                    RefusalCase{"ZeroBeforeYuan", "壹佰零元整", {C::kZeroBeforeUnit, 2}},
                    RefusalCase{"ZeroBeforeJiao", "壹元零角伍分", {C::kZeroBeforeUnit, 2}},
                    RefusalCase{"ZeroYuan", "零元整", {C::kZeroBeforeUnit, 0}},
                    RefusalCase{"ShiWithoutDigitInside", "壹佰拾元整", {C::kUnitWithoutDigit, 2}},
                    RefusalCase{"UnitFirst", "佰元整", {C::kUnitWithoutDigit, 0}},
                    RefusalCase{"YuanAlone", "元整", {C::kUnitWithoutDigit, 0}},
                    RefusalCase{"EmptyWanGroup", "壹亿万元整", {C::kUnitWithoutDigit, 2}},
                    RefusalCase{"JiaoWithoutDigit", "壹元角", {C::kUnitWithoutDigit, 2}},
                    RefusalCase{"WholeAfterFen", "壹佰元零伍分整", {C::kWholeAfterFen, 6}},
                    RefusalCase{"TenTrillion", "壹拾万亿元整", {C::kOutOfRange, 0}},
                    RefusalCase{
                        "TenTrillionAfterPrefix", "人民币壹仟万亿元整", {C::kOutOfRange, 3}},
                    RefusalCase{"NoWholeAfterYuan", "壹佰元", {C::kMissingWhole, 3}},
                    RefusalCase{"NoZeroInsideAGroup", "陆仟柒元壹角肆分", {C::kMissingZero, 2}},
                    RefusalCase{"NoZeroBeforeFen", "叁佰贰拾伍元肆分", {C::kMissingZero, 6}},
                    RefusalCase{"NoZeroAcrossGroups", "壹亿壹元整", {C::kMissingZero, 2}},
                    RefusalCase{"NoZeroBeforeBaiAfterWan", "壹拾万壹佰元整", {C::kMissingZero, 3}},
                    RefusalCase{"LeadingZero", "零伍分", {C::kStrayZero, 0}},
                    RefusalCase{"ZeroRunAsTwo", "陆仟零零柒元整", {C::kStrayZero, 3}},
                    RefusalCase{"ZeroBetweenNeighbours", "壹佰零伍拾元整", {C::kStrayZero, 2}},
                    RefusalCase{"ZeroAfterNonzeroYuan", "壹元零伍角", {C::kStrayZero, 2}},
                    RefusalCase{"ZeroAfterNonzeroWan", "壹万零壹仟元整", {C::kStrayZero, 2}},
                    RefusalCase{"ZeroAfterNonzeroYi", "壹亿零壹仟万元整", {C::kStrayZero, 2}},
                    RefusalCase{"ZeroBetweenJiaoAndFen", "壹元伍角零伍分", {C::kStrayZero, 4}},
                    RefusalCase{"ZeroAtTheEnd", "壹元整零", {C::kTextAfterWhole, 3}},
                    RefusalCase{"ZeroBeforeWhole", "壹元零整", {C::kStrayZero, 2}},
                    RefusalCase{"NoYuan", "壹佰", {C::kMissingYuan, 2}},
                    RefusalCase{"NoYuanBeforeJiao", "壹佰伍角", {C::kMissingYuan, 2}},
                    RefusalCase{"NoYuanBeforeWhole", "壹万整", {C::kMissingYuan, 2}},
                    RefusalCase{"TextAfterWhole", "壹元整伍角", {C::kTextAfterWhole, 3}},
                    RefusalCase{"WholeTwice", "壹元整整", {C::kTextAfterWhole, 3}}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// The names are what the front ends carry: each once, a lowerCamel word.
TEST(ReadCapital, CodesHaveDistinctPlainNamesAndAMessage) {
  std::set<std::string_view> names;
  for (const CapitalCodeText& code : kCapitalCodes) {
    // insert's second member is false for a name already seen, which fails with that name.
    EXPECT_TRUE(names.insert(code.name).second) << code.name;
    // ASSERT stops this test on an empty name before name[0] is read.
    ASSERT_FALSE(code.name.empty());
    EXPECT_TRUE(code.name[0] >= 'a' && code.name[0] <= 'z') << code.name;
    for (const char c : code.name)
      EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
          << code.name;
    EXPECT_FALSE(code.message.empty()) << code.name;
  }
}

}  // namespace
}  // namespace feniko
