#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "lagoral/arithmetic.h"
#include "lagoral/errors.h"
#include "lagoral/number_text.h"
#include "test_support.h"

namespace lagoral {
namespace {

using test::SameExtended;
using test::ScopedValue;
using test::WithMark;

// The message ParseNumber raises for text, or "" when it returns a value. It
// catches EConvertError only: any other error fails the test that asked.
std::string ErrorOf(std::string_view text) {
  try {
    ParseNumber(text);
  } catch (const EConvertError& e) {
    return e.Message();
  }
  return "";
}

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value";
}

struct ValueCase {
  const char* text;  // written with "," as the separator
  Extended value;
};

// Texts that are numbers; each is checked with "," and again with "." in
// place of every ",".
const ValueCase kNumbers[] = {
    {"12", 12.0L},
    {"  12  ", 12.0L},
    {"00012", 12.0L},
    {"+12", 12.0L},
    {"-7,25", -7.25L},
    {"0,5", 0.5L},
    {",5", 0.5L},
    {"5,", 5.0L},
    {",", 0.0L},
    {"-0", -0.0L},
    {"-,", -0.0L},
    {"-1E-4999", -0.0L},
    {"1E-4999", 0.0L},  // underflow is no error
    {"1,5E2", 150.0L},
    {"1,5e-2", 0.015L},
    {"1E", 1.0L},
    {"1E+", 1.0L},
    {"1e-", 1.0L},
    {"1E500", 1e500L},
    {"1E0500", 1e500L},
    {"1E000000000000000000500", 1e500L},  // leading zeros do not count against the bound
    {"1E499", 1e499L},
    {"0E4999", 0.0L},  // no overflow: every product is zero
    {"9,9E-5", 9.9e-5L},
    {"0,1", 0.1L},
    {"  -0,000123E+3 ", -0.123L},
    {"12345678901234567890", 12345678901234567890.0L},  // exact in 64 bits
    {"18446744073709551617", 18446744073709551616.0L},  // 2^64 + 1 rounds to even
};

TEST(ParseNumber, ReadsNumbers) {
  for (const char mark : {',', '.'}) {
    ScopedValue scope(DecimalMark, mark);
    for (const ValueCase& c : kNumbers) {
      const std::string text = WithMark(c.text, mark);
      SCOPED_TRACE("\"" + text + "\"");
      try {
        EXPECT_TRUE(SameExtended(ParseNumber(text), c.value));
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
    }
  }
}

TEST(ParseNumber, EveryDigitIsAccumulatedWithRounding) {
  ScopedValue scope(DecimalMark, ',');
  // 23 digits: m × 10 + digit rounds from the 20th digit on.
  const Extended value = ParseNumber("12345678901234567890123");
  EXPECT_NEAR(static_cast<double>(test::LD(value) / 1.2345678901234567890123e22L - 1.0L), 0.0,
              1e-18);
  EXPECT_EQ(FormatNumber(value), "1,23456789012346E22");

  // 4000 digits, in the integer part and in the fraction, keep their magnitude.
  std::string digits;
  for (int i = 0; i < 400; ++i) digits += "1234567890";
  const Extended big = ParseNumber(digits);
  EXPECT_NEAR(static_cast<double>(test::LD(big) / 1.23456789012345678901e3999L - 1.0L), 0.0, 1e-15);
  const Extended fraction = ParseNumber("0," + digits);
  EXPECT_NEAR(static_cast<double>(test::LD(fraction)), 0.123456789012345678901, 1e-15);
  const Extended one = ParseNumber("1" + std::string(3999, '0') + "E-3999");
  EXPECT_NEAR(static_cast<double>(test::LD(one)), 1.0, 1e-15);
}

TEST(ParseNumber, HugeTextsEndWithoutHanging) {
  ScopedValue scope(DecimalMark, ',');
  const std::string zeros(1'000'000, '0');
  EXPECT_TRUE(SameExtended(ParseNumber("0," + zeros + "1"), 0.0L));  // 10^-1000001 scales to zero
  EXPECT_TRUE(SameExtended(ParseNumber(zeros + "7"), 7.0L));
  EXPECT_EQ(ErrorOf(std::string(1'000'000, '9')),
            "Format result longer than 4096 characters");  // overflow
  EXPECT_EQ(ErrorOf("1" + std::string(4933, '0')), "Format result longer than 4096 characters");
  EXPECT_EQ(ErrorOf("1" + std::string(4931, '0')), "");  // 10^4931 still fits
}

TEST(ParseNumber, RejectsTextsThatAreNotNumbers) {
  // Each raises EConvertError (ErrorOf lets any other exception through, which
  // fails the test) quoting the text exactly as passed.
  const std::string rejected[] = {
      // clang-format off
      "", "   ", "-", "+", "E5", "e5", "-E1", "E", ",,",
      "1.5", "1.000", "1 000", "1,2,3", "1,,2", "  1 2  ",
      "\t1", "1\t", "1 E5", "1E 5", "1E5 5", "- 5", "--5", "+-5", "0x10",
      "1E--5", "1E5,", "1e5e", "1E+-5",
      "1E5000",  // the exponent stops at 500 and leaves a digit over
      "1E-5000", "1E4990",
      "1E4999", "-1E4999", "1,2E4932",   // overflow
      std::string("1\0", 2), std::string("\0" "1", 2), std::string("1\0" "2", 3),
      "1\n", "\xC2\xA0" "1",             // a no-break space is not a blank
      "\xD9\xA1", "\xEF\xBC\x91",        // other scripts' digits
      "1\xC3\xA7", "\xFF", "1\x80",      // non-ASCII and broken UTF-8
      "x", "'1'", "'x'", "\"1\"", "1'000", "1_000", "∞", "INF", "NAN", "1,5€",
      "%s %d",                           // not a format for anyone
      // clang-format on
  };
  ScopedValue scope(DecimalMark, ',');
  for (const std::string& text : rejected) {
    SCOPED_TRACE("\"" + text + "\"");
    EXPECT_EQ(ErrorOf(text), Quoted(text));
  }
}

TEST(ParseNumber, TheSeparatorIsDecimalMarkOnly) {
  {
    ScopedValue scope(DecimalMark, '.');
    EXPECT_TRUE(SameExtended(ParseNumber("1.5"), 1.5L));
    EXPECT_EQ(ErrorOf("1,5"), "'1,5' is not a valid floating point value");
    EXPECT_EQ(ErrorOf("1.000,5"), "'1.000,5' is not a valid floating point value");
  }
  {
    ScopedValue scope(DecimalMark, ',');
    EXPECT_EQ(ErrorOf("1.5"), "'1.5' is not a valid floating point value");
  }
}

TEST(ParseNumber, MessagesLongerThan4096CharactersAreReplaced) {
  ScopedValue scope(DecimalMark, ',');
  const std::string kLong = "Format result longer than 4096 characters";
  // The quoted message has 38 characters besides the text.
  const std::string fits(4058, 'x');
  EXPECT_EQ(ErrorOf(fits), Quoted(fits));
  EXPECT_EQ(ErrorOf(std::string(4059, 'x')), kLong);
  EXPECT_EQ(ErrorOf(std::string(4057, ' ') + "1 1"), kLong);
  // Characters, not bytes: "ç" takes two bytes of UTF-8.
  std::string cedillas;
  for (int i = 0; i < 4058; ++i) cedillas += "ç";
  EXPECT_EQ(ErrorOf(cedillas), Quoted(cedillas));
  EXPECT_EQ(ErrorOf(cedillas + "ç"), kLong);
  std::string euros;  // three bytes each
  for (int i = 0; i < 2000; ++i) euros += "€";
  EXPECT_EQ(ErrorOf(euros), Quoted(euros));
}

TEST(ParseNumber, IgnoresTheCLibraryLocale) {
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  // glibc's name for the locale, then the Windows C runtime's.
  const char* loaded = nullptr;
  for (const char* name : {"pt_BR.UTF-8", "Portuguese_Brazil.1252"})
    if ((loaded = std::setlocale(LC_ALL, name)) != nullptr) break;
  if (loaded == nullptr) GTEST_SKIP() << "pt_BR.UTF-8 cannot be loaded (LOCPATH?)";
  // musl (emscripten's C library) takes any name and keeps ".".
  if (std::localeconv()->decimal_point[0] != ',') {
    std::setlocale(LC_ALL, saved.c_str());
    GTEST_SKIP() << "the C library has no locale with \",\"";
  }
  {
    ScopedValue scope(DecimalMark, '.');
    EXPECT_TRUE(SameExtended(ParseNumber("1.5"), 1.5L));
    EXPECT_EQ(ErrorOf("1,5"), "'1,5' is not a valid floating point value");
    EXPECT_EQ(FormatNumber(-2.5e-7L), "-2.5E-7");
  }
  {
    ScopedValue scope(DecimalMark, ',');
    EXPECT_TRUE(SameExtended(ParseNumber("-7,25"), -7.25L));
    EXPECT_EQ(FormatNumber(123.456L), "123,456");
  }
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace lagoral
