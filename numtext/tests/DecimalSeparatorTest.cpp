/*
 * Checks the decimal separator setting: which strings SetDecimalSeparator accepts (exactly one
 * character, otherwise it falls back to a full stop) and which characters IsUsableDecimalSeparator
 * allows. SavedDecimalSeparator is checked to put the separator back when its scope ends,
 * including by an exception. ThreadDecimalSeparator is checked to override the separator for its
 * own thread only, to nest, and to be what FormatGeneral and ParseDecimal use while several
 * threads run at once. Each test that changes the shared separator first creates a
 * SavedDecimalSeparator, so the next test starts from the value it had before.
 */
#include "numtext/DecimalSeparator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "numtext/NumberText.h"

namespace feniko {
namespace {

TEST(DecimalSeparator, TakesExactlyOneCharacterElseFullStop) {
  // Puts the separator back when the test ends, so the changes below don't reach other tests.
  SavedDecimalSeparator saved;
  EXPECT_EQ(SetDecimalSeparator(","), ",");
  EXPECT_EQ(SetDecimalSeparator("\xD9\xAB"), "\xD9\xAB");
  EXPECT_EQ(SetDecimalSeparator(",,"), ".");
  // Set a valid separator again before each rejected one, so the "." that follows can only come
  // from the fallback and not from a leftover value.
  EXPECT_EQ(SetDecimalSeparator(","), ",");
  EXPECT_EQ(SetDecimalSeparator(""), ".");
  EXPECT_EQ(SetDecimalSeparator(","), ",");
  EXPECT_EQ(SetDecimalSeparator("\xFF"), ".");
  // The getter agrees that the last rejection left the full stop in place.
  EXPECT_EQ(DecimalSeparator(), ".");
}

TEST(DecimalSeparator, UsableOnlyWhereReadingCanTellItFromTheNumber) {
  struct Case {
    std::string_view separator;
    bool usable;
  };
  const Case cases[] = {
      {".", true},
      {",", true},
      {"\xD9\xAB", true},      // U+066B ARABIC DECIMAL SEPARATOR
      {"\xE3\x80\x82", true},  // U+3002
      {"0", false},
      {"1", false},
      {"9", false},
      {"+", false},
      {"-", false},
      {"e", false},
      {"E", false},
      {" ", false},
      {"\t", false},
      {std::string_view("\0", 1), false},
      {"\x7F", false},
      {"\xC2\x85", false},      // U+0085 NEXT LINE
      {"\xC2\xA0", false},      // U+00A0 NO-BREAK SPACE
      {"\xE3\x80\x80", false},  // U+3000 IDEOGRAPHIC SPACE
      {"\xE2\x80\xA8", false},  // U+2028 LINE SEPARATOR
      {"\xED\xA0\x80", false},  // a surrogate
      {"\xFF", false},
      {",,", false},
      {"", false},
  };
  for (const Case& c : cases) {
    // The bytes are printed on failure because several of these separators are invisible or span
    // more than one byte.
    EXPECT_EQ(IsUsableDecimalSeparator(c.separator), c.usable)
        << "separator bytes: " << testing::PrintToString(std::string(c.separator));
  }
}

TEST(DecimalSeparator, SavedSeparatorComesBackOnEveryWayOut) {
  SavedDecimalSeparator outer;
  SetDecimalSeparator(",");
  try {
    // This guard is destroyed during unwinding and must restore ",", which the outer code set, not
    // the Arabic separator set inside the try block.
    SavedDecimalSeparator saved;
    SetDecimalSeparator("\xD9\xAB");
    throw std::runtime_error("leaving early");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(DecimalSeparator(), ",");
}

TEST(DecimalSeparator, ThreadSeparatorServesItsThreadOnly) {
  SavedDecimalSeparator saved;
  SetDecimalSeparator(".");
  {
    ThreadDecimalSeparator own(",");
    EXPECT_EQ(DecimalSeparator(), ",");
    // FormatGeneral picks up the thread's separator, so 1.5 is written as "1,5".
    EXPECT_EQ(FormatGeneral(Extended80::FromDouble(1.5)), "1,5");
    {
      ThreadDecimalSeparator inner("\xD9\xAB");
      EXPECT_EQ(DecimalSeparator(), "\xD9\xAB");
    }
    EXPECT_EQ(DecimalSeparator(), ",");
    std::string seenElsewhere;
    // A new thread has no override of its own and sees the shared full stop set at the top of the
    // test.
    std::thread([&] { seenElsewhere = DecimalSeparator(); }).join();
    EXPECT_EQ(seenElsewhere, ".");
  }
  EXPECT_EQ(DecimalSeparator(), ".");
}

TEST(DecimalSeparator, ThreadsEachReadWithTheirOwnSeparator) {
  const std::string_view separators[] = {".", ",", "\xD9\xAB", "\xE3\x80\x82"};
  std::vector<std::string> failures(std::size(separators));
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < std::size(separators); ++t) {
    // t is captured by value. separators and failures are captured by reference and outlive the
    // threads, because every thread is joined before the test returns.
    threads.emplace_back([&, t] {
      ThreadDecimalSeparator own(separators[t]);
      // Appended, not "0" + std::string(…): GCC 12 warns wrongly (-Wrestrict) on that.
      const std::string typed = std::string("1234").append(separators[t]).append("5");
      const std::string written = std::string("0").append(separators[t]).append("25");
      // Many rounds make the threads interleave, so a separator leaking between threads would show
      // up as a mismatch.
      for (int i = 0; i < 20000; ++i) {
        if (!(ParseDecimal(typed) == Extended80::FromDouble(1234.5)) ||
            FormatGeneral(Extended80::FromDouble(0.25)) != written) {
          // Each thread writes only its own slot of a vector sized beforehand, so no lock is
          // needed.
          failures[t] = "thread " + std::to_string(t) + " read or wrote with another separator";
          return;
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::string& failure : failures) EXPECT_EQ(failure, "");
}

}  // namespace
}  // namespace feniko
