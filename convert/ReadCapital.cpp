#include "convert/ReadCapital.h"

#include <optional>
#include <string_view>
#include <utility>

#include "convert/CapitalText.h"
#include "convert/FieldFen.h"
#include "numtext/Utf8.h"

namespace feniko {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// The 元 group and the groups above it, in the order they are written; each
// is named by the field position of its unit.
enum Section : std::uint8_t { kNoSection, kWanYiSection, kYiSection, kWanSection, kYuanSection };
constexpr std::array<std::size_t, 5> kSectionUnitPosition = {0, 0, 4, 8, 12};

enum class Sort : std::uint8_t {
  kDigit,
  kSmallUnit,  // value 1, 2, 3: 拾 佰 仟
  kSection,    // value: the Section
  kJiao,
  kFen,
  kWhole,
  kForbidden,
  kUnknown,
};

struct Symbol {
  Sort sort = Sort::kUnknown;
  std::uint8_t value = 0;
  // The finding for a form the converter does not write (kEmpty: none).
  CapitalCode variant = CapitalCode::kEmpty;
};

constexpr Symbol Of(Sort sort, std::uint8_t value = 0, CapitalCode variant = CapitalCode::kEmpty) {
  return {sort, value, variant};
}

constexpr CapitalCode kTraditional = CapitalCode::kTraditionalForm;

// Every character a capital text may hold, and those the rules forbid in one
// by name: the ordinary numerals and the characters that stand for them,
// which a stroke turns into one another.
inline constexpr std::pair<char32_t, Symbol> kKnownChars[] = {
    {U'零', Of(Sort::kDigit, 0)},
    {U'壹', Of(Sort::kDigit, 1)},
    {U'贰', Of(Sort::kDigit, 2)},
    {U'貳', Of(Sort::kDigit, 2, kTraditional)},
    {U'叁', Of(Sort::kDigit, 3)},
    {U'肆', Of(Sort::kDigit, 4)},
    {U'伍', Of(Sort::kDigit, 5)},
    {U'陆', Of(Sort::kDigit, 6)},
    {U'陸', Of(Sort::kDigit, 6, kTraditional)},
    {U'柒', Of(Sort::kDigit, 7)},
    {U'捌', Of(Sort::kDigit, 8)},
    {U'玖', Of(Sort::kDigit, 9)},
    {U'拾', Of(Sort::kSmallUnit, 1)},
    {U'佰', Of(Sort::kSmallUnit, 2)},
    {U'仟', Of(Sort::kSmallUnit, 3)},
    {U'万', Of(Sort::kSection, kWanSection)},
    {U'萬', Of(Sort::kSection, kWanSection, kTraditional)},
    {U'亿', Of(Sort::kSection, kYiSection)},
    {U'億', Of(Sort::kSection, kYiSection, kTraditional)},
    {U'元', Of(Sort::kSection, kYuanSection)},
    {U'圆', Of(Sort::kSection, kYuanSection, CapitalCode::kYuanVariant)},
    {U'圓', Of(Sort::kSection, kYuanSection, kTraditional)},
    {U'角', Of(Sort::kJiao)},
    {U'分', Of(Sort::kFen)},
    {U'整', Of(Sort::kWhole)},
    {U'正', Of(Sort::kWhole, 0, CapitalCode::kZhengVariant)},
    {U'一', Of(Sort::kForbidden)},
    {U'二', Of(Sort::kForbidden)},
    {U'三', Of(Sort::kForbidden)},
    {U'四', Of(Sort::kForbidden)},
    {U'五', Of(Sort::kForbidden)},
    {U'六', Of(Sort::kForbidden)},
    {U'七', Of(Sort::kForbidden)},
    {U'八', Of(Sort::kForbidden)},
    {U'九', Of(Sort::kForbidden)},
    {U'十', Of(Sort::kForbidden)},
    {U'百', Of(Sort::kForbidden)},
    {U'千', Of(Sort::kForbidden)},
    {U'两', Of(Sort::kForbidden)},
    {U'兩', Of(Sort::kForbidden)},
    {U'念', Of(Sort::kForbidden)},
    {U'廿', Of(Sort::kForbidden)},
    {U'毛', Of(Sort::kForbidden)},
    {U'另', Of(Sort::kForbidden)},
    {U'〇', Of(Sort::kForbidden)},
};

// The known characters in a table of 512 slots, found by one multiplication
// (a perfect hash: the multiplier is the first that puts each in a slot of
// its own); an unknown character in a known one's slot differs from it.
// Reading a character is then one load and one comparison, where a search
// would take a branch the processor cannot foresee at every step.
constexpr unsigned kSlotBits = 9;

constexpr std::size_t SlotOf(char32_t c, std::uint32_t multiplier) {
  return static_cast<std::uint32_t>(c * multiplier) >> (32 - kSlotBits);
}

constexpr bool PutsEachAlone(std::uint32_t multiplier) {
  std::array<bool, 1u << kSlotBits> taken{};
  for (const auto& [c, symbol] : kKnownChars) {
    if (taken[SlotOf(c, multiplier)]) return false;
    taken[SlotOf(c, multiplier)] = true;
  }
  return true;
}

constexpr std::uint32_t kSlotMultiplier = [] {
  std::uint32_t multiplier = 0x9E3779B1u;
  while (!PutsEachAlone(multiplier)) multiplier += 2;
  return multiplier;
}();

struct Slot {
  char32_t c = 0xFFFFFFFF;  // no character
  Symbol symbol;
};

inline constexpr auto kSlots = [] {
  std::array<Slot, 1u << kSlotBits> slots{};
  for (const auto& [c, symbol] : kKnownChars) slots[SlotOf(c, kSlotMultiplier)] = {c, symbol};
  return slots;
}();

Symbol Classify(char32_t c) {
  const Slot& slot = kSlots[SlotOf(c, kSlotMultiplier)];
  if (slot.c == c) return slot.symbol;
  if ((c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９')) return Of(Sort::kForbidden);
  return Of(Sort::kUnknown);
}

// The character at the front of `text` and its length in bytes; 0 when the
// front is not a well-formed UTF-8 character. Capital characters take three
// bytes, the quick case.
std::size_t Decode(std::string_view text, char32_t& c) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (text.size() >= 3 && (byte(0) & 0xF0) == 0xE0 && (byte(1) & 0xC0) == 0x80 &&
      (byte(2) & 0xC0) == 0x80) {
    c = (char32_t{byte(0)} & 0x0F) << 12 | (char32_t{byte(1)} & 0x3F) << 6 | (byte(2) & 0x3F);
    if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) return 3;
    return 0;
  }
  const std::size_t length = Utf8SequenceLength(text);
  if (length == 0) return 0;
  c = length == 1 ? byte(0) : byte(0) & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) c = c << 6 | (byte(i) & 0x3F);
  return length;
}

// The converter's own texts, which batch work mostly holds, the quick way:
// the value a text says if it is one of them, and then the converter's text
// for that value, compared with it. Where they are equal the reading is that
// value with no finding, as the general way gives it for every text the
// converter writes (which the tests and the fuzzing hold it to). A text of
// the converter's characters is read from its end: each digit counts in the
// place of the nearest unit after it, and a unit's place is set by the
// group unit after it (元, 万, 亿, and 万 before 亿 is 万亿). Every character
// takes the same steps, with no branch that depends on which it is: a
// branch the processor cannot foresee costs more than the whole step.
namespace quick {

// What a character does to the place (in fen) of the digits before it.
struct Entry {
  std::uint32_t bytes = 0;  // the three UTF-8 bytes, the first one highest
  std::uint8_t digit = 0;   // a digit's value, else 0
  bool keepsPlace = false;  // a digit or 整
  bool setsGroup = false;   // 元 万 亿
  bool isYi = false;
  std::uint32_t groupFactor = 0;  // 拾 佰 仟: their place in the group
  std::uint64_t place = 0;        // the place it sets (万: below 亿)
  std::uint64_t placeAfterYi = 0;
};

constexpr std::uint32_t Bytes(char32_t c) {
  return (0xE0u | c >> 12) << 16 | (0x80u | (c >> 6 & 0x3F)) << 8 | (0x80u | (c & 0x3F));
}

constexpr Entry Digit(std::uint8_t digit) {
  Entry entry;
  entry.digit = digit;
  entry.keepsPlace = true;
  return entry;
}
constexpr Entry SmallUnit(std::uint32_t factor) {
  Entry entry;
  entry.groupFactor = factor;
  return entry;
}
constexpr Entry Place(std::uint64_t place, bool group, std::uint64_t afterYi = 0) {
  Entry entry;
  entry.place = place;
  entry.placeAfterYi = afterYi == 0 ? place : afterYi;
  entry.setsGroup = group;
  return entry;
}

constexpr Entry Yi() {
  Entry entry = Place(10'000'000'000, true);
  entry.isYi = true;
  return entry;
}

inline constexpr std::pair<char32_t, Entry> kChars[] = {
    {U'零', Digit(0)},
    {U'壹', Digit(1)},
    {U'贰', Digit(2)},
    {U'叁', Digit(3)},
    {U'肆', Digit(4)},
    {U'伍', Digit(5)},
    {U'陆', Digit(6)},
    {U'柒', Digit(7)},
    {U'捌', Digit(8)},
    {U'玖', Digit(9)},
    {U'整', Digit(0)},
    {U'拾', SmallUnit(10)},
    {U'佰', SmallUnit(100)},
    {U'仟', SmallUnit(1000)},
    {U'万', Place(1'000'000, true, 100'000'000'000'000)},
    {U'亿', Yi()},
    {U'元', Place(100, true)},
    {U'角', Place(10, false)},
    {U'分', Place(1, false)},
};

constexpr unsigned kSlotBits = 7;

constexpr std::size_t SlotOf(std::uint32_t bytes, std::uint32_t multiplier) {
  return static_cast<std::uint32_t>(bytes * multiplier) >> (32 - kSlotBits);
}

constexpr bool PutsEachAlone(std::uint32_t multiplier) {
  std::array<bool, 1u << kSlotBits> taken{};
  for (const auto& [c, entry] : kChars) {
    if (taken[SlotOf(Bytes(c), multiplier)]) return false;
    taken[SlotOf(Bytes(c), multiplier)] = true;
  }
  return true;
}

constexpr std::uint32_t kMultiplier = [] {
  std::uint32_t multiplier = 0x9E3779B1u;
  while (!PutsEachAlone(multiplier)) multiplier += 2;
  return multiplier;
}();

inline constexpr auto kSlots = [] {
  std::array<Entry, 1u << kSlotBits> slots{};
  for (const auto& [c, entry] : kChars) {
    Entry& slot = slots[SlotOf(Bytes(c), kMultiplier)];
    slot = entry;
    slot.bytes = Bytes(c);
  }
  return slots;
}();

}  // namespace quick

std::optional<std::uint64_t> ConverterTextFen(std::string_view text) {
  const std::size_t size = text.size();
  if (size == 0 || size % 3 != 0 || size > kCapitalTextMaxBytes) return std::nullopt;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  // Unsigned arithmetic: a text that is no converter's may say anything,
  // and fails the comparison below.
  std::uint64_t fen = 0, place = 1, group = 1;
  bool afterYi = false, known = true;
  for (std::size_t i = size; i > 0; i -= 3) {
    const std::uint32_t c =
        std::uint32_t{bytes[i - 3]} << 16 | std::uint32_t{bytes[i - 2]} << 8 | bytes[i - 1];
    const quick::Entry& entry = quick::kSlots[quick::SlotOf(c, quick::kMultiplier)];
    known &= entry.bytes == c;
    fen += entry.digit * place;
    // The group never depends on the group before it, nor the place on the
    // place before it: no long chain of work from one character to the next.
    const std::uint64_t set = afterYi ? entry.placeAfterYi : entry.place;
    group = entry.setsGroup ? set : group;
    const std::uint64_t unitPlace = group * entry.groupFactor + set;
    place = entry.keepsPlace ? place : unitPlace;
    afterYi |= entry.isYi;
  }
  if (!known || fen == 0 || fen >= kFieldFenLimit) return std::nullopt;
  if (CapitalText(fen).view() != text) return std::nullopt;
  return fen;
}

constexpr std::string_view kPrefix = "人民币";
constexpr std::size_t kPrefixChars = 3;

// What a 零 in front of a nonzero digit must be.
enum class ZeroNeed { kRequired, kOptional, kRefused };

class Reader {
 public:
  CapitalReading Read(std::string_view text) {
    std::size_t position = 0;
    if (text.starts_with(kPrefix)) {
      Note(CapitalCode::kCurrencyPrefix, 0);
      text.remove_prefix(kPrefix.size());
      position = kPrefixChars;
    }
    amountStart_ = position;
    bool read = true;
    for (; read && !text.empty(); ++position) {
      char32_t c = 0;
      const std::size_t length = Decode(text, c);
      if (length == 0) {
        read = Refuse(CapitalCode::kInvalidUtf8, position);
        break;
      }
      text.remove_prefix(length);
      read = Take(Classify(c), position);
    }
    if (read) read = Finish(position);
    CapitalReading reading;
    if (!read) {
      reading.refusal = refusal_;
      return reading;
    }
    reading.accepted = true;
    for (const std::uint8_t d : digit_) reading.fen = reading.fen * 10 + d;
    reading.canonical.assign(CapitalText(reading.fen).view());
    if (noteCount_ > 0) {
      reading.findings.reserve(noteCount_);
      for (std::size_t i = 0; i < noteCount_; ++i)
        reading.findings.push_back({notes_[i].code, notes_[i].position});
    }
    return reading;
  }

 private:
  enum Stage : std::uint8_t { kYuanPart, kAfterYuan, kAfterJiao, kAfterFen, kAfterWhole };

  // A nonzero digit of the open group with its unit: 3 for 仟 down to 0 for
  // the digit right before the group's own unit.
  struct Item {
    std::uint8_t digit;
    std::uint8_t sub;
    std::size_t position;
    std::size_t zero;  // the 零 in front of it, or kNone
  };

  bool Refuse(CapitalCode code, std::size_t position) {
    refusal_ = {code, position};
    return false;
  }

  // Kept in the order of positions: all but one are met in that order.
  void Note(CapitalCode code, std::size_t position) {
    // Only a text that is refused further on has more.
    if (noteCount_ == notes_.size()) return;
    std::size_t i = noteCount_++;
    for (; i > 0 && notes_[i - 1].position > position; --i) notes_[i] = notes_[i - 1];
    notes_[i] = {code, static_cast<std::uint32_t>(position)};
  }

  bool Take(const Symbol& symbol, std::size_t position) {
    if (symbol.sort == Sort::kForbidden) return Refuse(CapitalCode::kForbiddenCharacter, position);
    if (symbol.sort == Sort::kUnknown) return Refuse(CapitalCode::kUnknownCharacter, position);
    if (stage_ == kAfterWhole) return Refuse(CapitalCode::kTextAfterWhole, position);
    if (symbol.variant != CapitalCode::kEmpty) Note(symbol.variant, position);
    if (symbol.sort == Sort::kDigit) return TakeDigit(symbol.value, position);
    if (zero_ != kNone)
      return Refuse(
          symbol.sort == Sort::kWhole ? CapitalCode::kStrayZero : CapitalCode::kZeroBeforeUnit,
          zero_);
    if (symbol.sort == Sort::kWhole) return TakeWhole(position);
    if (pendingDigit_ < 0 && !started_ && symbol.sort == Sort::kSmallUnit && symbol.value == 1) {
      // 拾 opening the amount stands for 壹拾.
      Note(CapitalCode::kLeadingShi, position);
      pendingDigit_ = 1;
      pendingPosition_ = position;
      pendingZero_ = kNone;
    }
    started_ = true;
    switch (symbol.sort) {
      case Sort::kSmallUnit:
        return TakeSmallUnit(symbol.value, position);
      case Sort::kSection:
        return TakeSection(static_cast<Section>(symbol.value), position);
      case Sort::kJiao:
        return TakeJiaoOrFen(false, position);
      default:
        return TakeJiaoOrFen(true, position);
    }
  }

  bool TakeDigit(std::uint8_t digit, std::size_t position) {
    if (pendingDigit_ >= 0) return Refuse(CapitalCode::kDigitWithoutUnit, pendingPosition_);
    if (digit == 0) {
      if (zero_ != kNone) return Refuse(CapitalCode::kStrayZero, position);
      zero_ = position;
      return true;
    }
    if (zero_ != kNone && !started_) return Refuse(CapitalCode::kStrayZero, zero_);
    pendingDigit_ = digit;
    pendingPosition_ = position;
    pendingZero_ = zero_;
    zero_ = kNone;
    started_ = true;
    return true;
  }

  // A fault in the 零s is held until the end: a text whose units are out of
  // place is refused for them, wherever its 零s stand ("壹万贰万" repeats 万;
  // that 贰 lacks its 零 says less).
  void Judge(ZeroNeed need, std::size_t digitPosition, std::size_t zero) {
    if (need == ZeroNeed::kRequired && zero == kNone) {
      ZeroFault(CapitalCode::kMissingZero, digitPosition);
    } else if (zero != kNone && need == ZeroNeed::kRefused) {
      ZeroFault(CapitalCode::kStrayZero, zero);
    } else if (zero != kNone && need == ZeroNeed::kOptional) {
      Note(CapitalCode::kOptionalZero, zero);
    }
  }
  void ZeroFault(CapitalCode code, std::size_t position) {
    if (!zeroFault_ || position < zeroFault_->position) zeroFault_ = CapitalNote{code, position};
  }

  // The pending digit joins the open group with its unit `sub`. Its 零 is
  // judged here, but for a 仟 opening a group after an earlier one: that 零
  // may be left out when the unit position above is zero, which is known
  // only once the group's own unit says which group it is.
  void AddItem(std::uint8_t sub) {
    const Item item{static_cast<std::uint8_t>(pendingDigit_), sub, pendingPosition_, pendingZero_};
    pendingDigit_ = -1;
    if (groupSize_ > 0) {
      const bool gap = group_[groupSize_ - 1].sub > sub + 1;
      Judge(gap ? ZeroNeed::kRequired : ZeroNeed::kRefused, item.position, item.zero);
    } else if (last_ != kNoSection && sub < 3) {
      Judge(ZeroNeed::kRequired, item.position, item.zero);
    }
    group_[groupSize_++] = item;
    lastSub_ = sub;
  }

  bool TakeSmallUnit(std::uint8_t sub, std::size_t position) {
    if (stage_ != kYuanPart) return Refuse(CapitalCode::kUnitOutOfOrder, position);
    if (pendingDigit_ < 0) return Refuse(CapitalCode::kUnitWithoutDigit, position);
    if (sub >= lastSub_) return Refuse(CapitalCode::kUnitOutOfOrder, position);
    afterUnit_ = position + 1;
    AddItem(sub);
    return true;
  }

  bool TakeSection(Section section, std::size_t position) {
    if (stage_ != kYuanPart) return Refuse(CapitalCode::kUnitOutOfOrder, position);
    if (pendingDigit_ >= 0) AddItem(0);
    if (section == kYiSection && last_ == kWanSection && wanFirst_) {
      // The group closed by 万 was the 万 of 万亿; within the range it is one digit.
      for (std::size_t p = 5; p < 8; ++p)
        if (digit_[p] != 0) return Refuse(CapitalCode::kOutOfRange, amountStart_);
      digit_[0] = digit_[8];
      digit_[8] = 0;
      last_ = kWanYiSection;
    }
    if (section <= last_) return Refuse(CapitalCode::kUnitOutOfOrder, position);
    const bool mayBeEmpty = section == kYuanSection ? last_ != kNoSection : last_ == kWanYiSection;
    if (groupSize_ == 0 && !mayBeEmpty) return Refuse(CapitalCode::kUnitWithoutDigit, position);

    const std::size_t unit = kSectionUnitPosition[section];
    for (std::size_t i = 0; i < groupSize_; ++i) digit_[unit - group_[i].sub] = group_[i].digit;
    if (groupSize_ > 0 && last_ != kNoSection && group_[0].sub == 3) {
      const Item& first = group_[0];
      const bool unitAboveZero = digit_[unit - 4] == 0;
      Judge(unitAboveZero ? ZeroNeed::kOptional : ZeroNeed::kRefused, first.position, first.zero);
    }
    wanFirst_ = section == kWanSection && last_ == kNoSection;
    last_ = section;
    groupSize_ = 0;
    lastSub_ = 4;
    afterUnit_ = position + 1;
    if (section == kYuanSection) stage_ = kAfterYuan;
    return true;
  }

  bool TakeJiaoOrFen(bool fen, std::size_t position) {
    if (stage_ == kYuanPart && (groupSize_ > 0 || last_ != kNoSection))
      return Refuse(CapitalCode::kMissingYuan, afterUnit_);
    if (stage_ >= (fen ? kAfterFen : kAfterJiao))
      return Refuse(CapitalCode::kUnitOutOfOrder, position);
    if (pendingDigit_ < 0) return Refuse(CapitalCode::kUnitWithoutDigit, position);
    // Below one yuan nothing stands in front (a leading 零 is refused already).
    ZeroNeed need = ZeroNeed::kRefused;
    if (stage_ == kAfterYuan)
      need = fen ? ZeroNeed::kRequired
                 : (digit_[kYuanUnit] == 0 ? ZeroNeed::kOptional : ZeroNeed::kRefused);
    Judge(need, pendingPosition_, pendingZero_);
    digit_[fen ? kYuanUnit + 2 : kYuanUnit + 1] = static_cast<std::uint8_t>(pendingDigit_);
    pendingDigit_ = -1;
    afterUnit_ = position + 1;
    stage_ = fen ? kAfterFen : kAfterJiao;
    return true;
  }

  bool TakeWhole(std::size_t position) {
    if (pendingDigit_ >= 0) return Refuse(CapitalCode::kDigitWithoutUnit, pendingPosition_);
    switch (stage_) {
      case kYuanPart:
        return NoYuan(position);
      case kAfterJiao:
        Note(CapitalCode::kWholeAfterJiao, position);
        break;
      case kAfterFen:
        return Refuse(CapitalCode::kWholeAfterFen, position);
      default:
        break;
    }
    stage_ = kAfterWhole;
    return true;
  }

  // The text ends, or 整 comes, in the yuan part.
  bool NoYuan(std::size_t position) {
    if (groupSize_ == 0 && last_ == kNoSection) return Refuse(CapitalCode::kEmpty, position);
    return Refuse(CapitalCode::kMissingYuan, afterUnit_);
  }

  bool Finish(std::size_t end) {
    if (zero_ != kNone) return Refuse(CapitalCode::kStrayZero, zero_);
    if (pendingDigit_ >= 0) return Refuse(CapitalCode::kDigitWithoutUnit, pendingPosition_);
    if (stage_ == kYuanPart) return NoYuan(end);
    if (stage_ == kAfterYuan) return Refuse(CapitalCode::kMissingWhole, end);
    if (zeroFault_) return Refuse(zeroFault_->code, zeroFault_->position);
    return true;
  }

  static constexpr std::size_t kYuanUnit = 12;

  std::array<std::uint8_t, UConvert::kFieldWidth> digit_{};
  std::array<Item, 4> group_{};
  std::size_t groupSize_ = 0;
  std::uint8_t lastSub_ = 4;
  int pendingDigit_ = -1;
  std::size_t pendingPosition_ = 0;
  std::size_t pendingZero_ = kNone;
  std::size_t zero_ = kNone;  // a 零 waiting for the digit it stands before
  Section last_ = kNoSection;
  bool wanFirst_ = false;  // the one section so far is 万: it may turn out to be 万亿
  bool started_ = false;   // a digit or a unit has been met
  Stage stage_ = kYuanPart;
  std::size_t amountStart_ = 0;
  std::size_t afterUnit_ = 0;  // where 元 belongs when it is missing
  // An accepted text has at most 26 findings: the prefix, a traditional form
  // for each of fifteen digits, two 萬, 億 and 圓, three optional 零s, 正 with
  // 整 after 角, and a leading 拾. Left uninitialised: it is filled as used.
  struct RawNote {
    CapitalCode code;
    std::uint32_t position;
  };
  std::array<RawNote, 32> notes_;
  std::size_t noteCount_ = 0;
  std::optional<CapitalNote> zeroFault_;
  CapitalNote refusal_;
};

}  // namespace

CapitalReading ReadCapital(std::string_view text) {
  if (const auto fen = ConverterTextFen(text)) {
    CapitalReading reading;
    reading.accepted = true;
    reading.fen = *fen;
    reading.canonical.assign(text);
    return reading;
  }
  return Reader().Read(text);
}

}  // namespace feniko
