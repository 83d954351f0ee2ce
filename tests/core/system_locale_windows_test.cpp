// The separator read from the user's regional settings, changed here the way
// the Control Panel changes them; the user's own setting is put back after.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "lagoral/decimal_mark.h"
#include "lagoral/system_locale.h"
#include "scoped_value.h"

namespace lagoral {
namespace {

class UserDecimalSeparator : public ::testing::Test {
protected:
  void SetUp() override {
    wchar_t saved[16] = {};
    ASSERT_GT(::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, saved, 16), 0);
    saved_ = saved;
  }
  void TearDown() override {
    ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_.c_str());
  }

  static char MarkFor(const wchar_t* separator) {
    EXPECT_TRUE(::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator));
    return SystemDecimalMark();
  }

  std::wstring saved_;
};

TEST_F(UserDecimalSeparator, OneUsableCharacterIsTheMarkElseThePoint) {
  struct Case {
    const wchar_t* separator;
    char mark;
  } const cases[] = {
      {L",", ','},
      {L".", '.'},
      {L"'", '\''},
      // Longer than one character.
      {L",,", '.'},
      {L"::", '.'},
      // Not ASCII: the arabic decimal separator, the middle dot.
      {L"\u066B", '.'},
      {L"\u00B7", '.'},
      // Characters that already mean something in a number.
      {L"5", '.'},
      {L"-", '.'},
      {L"+", '.'},
      {L"e", '.'},
      {L"E", '.'},
      {L" ", '.'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.separator)));
    EXPECT_EQ(MarkFor(c.separator), c.mark);
  }
}

TEST_F(UserDecimalSeparator, LoadDecimalMarkTakesTheCurrentSetting) {
  const test::ScopedValue<char> mark(DecimalMark);
  MarkFor(L",");
  LoadDecimalMark();
  EXPECT_EQ(DecimalMark, ',');
  MarkFor(L".");
  LoadDecimalMark();
  EXPECT_EQ(DecimalMark, '.');
}

}  // namespace
}  // namespace lagoral
