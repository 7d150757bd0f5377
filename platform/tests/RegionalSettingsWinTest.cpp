// The decimal separator on Windows, with the user's setting changed the way
// the Control Panel changes it (and put back afterwards).

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "numtext/DecimalSeparator.h"
#include "platform/RegionalSettings.h"

namespace feniko::platform {
namespace {

std::string UserDecimalSetting() {
  char buffer[16] = {};
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, sizeof buffer);
  return buffer;
}

class WindowsRegionalSettings : public testing::Test {
 protected:
  // Puts back the separator the test found, however the test ends.
  const SavedDecimalSeparator separator_;
  void SetUp() override {
    saved_ = UserDecimalSetting();
    savedThreadLocale_ = GetThreadLocale();
  }
  void TearDown() override {
    SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_.c_str());
    SetThreadLocale(savedThreadLocale_);
  }

  static void SetUserDecimal(const char* separator) {
    ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator));
  }

 private:
  std::string saved_;
  LCID savedThreadLocale_ = 0;
};

struct SeparatorCase {
  const char* name;
  const char* setting;  // in the ANSI code page
  const char* separator;
};

class WindowsSeparatorTest : public WindowsRegionalSettings,
                             public testing::WithParamInterface<SeparatorCase> {};

TEST_P(WindowsSeparatorTest, ComesFromTheUserSetting) {
  SetUserDecimal(GetParam().setting);
  SetDecimalSeparator(",");  // so that "." shows the setting was read, not kept
  RefreshDecimalSeparator();
  EXPECT_EQ(DecimalSeparator(), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(Table, WindowsSeparatorTest,
                         // The setting is free text (the registry's sDecimal); one that
                         // reading would take for part of a number gives the full stop.
                         testing::Values(SeparatorCase{"Comma", ",", ","},
                                         SeparatorCase{"FullStop", ".", "."},
                                         SeparatorCase{"TwoCharactersGiveFullStop", "<>", "."},
                                         SeparatorCase{"DigitGivesFullStop", "1", "."},
                                         SeparatorCase{"MinusGivesFullStop", "-", "."},
                                         SeparatorCase{"LetterEGivesFullStop", "e", "."},
                                         SeparatorCase{"SpaceGivesFullStop", " ", "."}),
                         [](const testing::TestParamInfo<SeparatorCase>& info) {
                           return std::string(info.param.name);
                         });

// The setting comes in the ANSI code page (one byte in the Western European
// one, two in the Chinese one) and goes on as UTF-8.
TEST_F(WindowsRegionalSettings, NonAsciiSeparatorIsPassedOnAsUtf8) {
  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L"\u00B7"));  // MIDDLE DOT
  RefreshDecimalSeparator();
  EXPECT_EQ(DecimalSeparator(), "\xC2\xB7");
}

// A thread left on another locale is set back to the user's default before
// the separator is read, so the user's setting wins over the other locale's.
TEST_F(WindowsRegionalSettings, ThreadFollowsTheUserDefaultLocale) {
  SetUserDecimal(";");
  const LCID german = MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT);
  const LCID english = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
  ASSERT_TRUE(SetThreadLocale(GetUserDefaultLCID() == german ? english : german));
  RefreshDecimalSeparator();
  EXPECT_EQ(GetThreadLocale(), GetUserDefaultLCID());
  EXPECT_EQ(DecimalSeparator(), ";");
}

}  // namespace
}  // namespace feniko::platform
