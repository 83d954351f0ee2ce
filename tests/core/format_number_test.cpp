#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "lagoral/number_text.h"
#include "test_support.h"

namespace lagoral {
namespace {

using test::Pow2;
using test::ScopedValue;
using test::WithMark;

struct FormatCase {
  const char* what;
  Extended value;
  const char* text;  // with "," as the separator
};

TEST(FormatNumber, WritesTheGeneralFormatWithFifteenDigits) {
  const FormatCase cases[] = {
      {"0", 0.0L, "0"},
      {"-0", -0.0L, "0"},
      {"smallest denormal", MakeExtended(false, 0, 1), "0"},
      {"negative denormal", MakeExtended(true, 0, 0x7FFFFFFFFFFFFFFF), "0"},
      {"pseudo-denormal", test::ExtendedAtRunTime(false, 0, 0x8000000000000000), "0"},
      {"1", 1.0L, "1"},
      {"-1", -1.0L, "-1"},
      {"0.5", 0.5L, "0,5"},
      {"0.1", 0.1L, "0,1"},
      {"1/3", 1.0L / 3.0L, "0,333333333333333"},
      {"2/3", 2.0L / 3.0L, "0,666666666666667"},
      {"-2/3", -2.0L / 3.0L, "-0,666666666666667"},
      {"123.456", 123.456L, "123,456"},
      {"100000", 100000.0L, "100000"},
      {"123456789012345", 123456789012345.0L, "123456789012345"},
      {"123456789012345.6", 123456789012345.6L, "123456789012346"},
      {"999999999999999", 999999999999999.0L, "999999999999999"},
      {"999999999999999.5", 999999999999999.5L, "1E15"},  // the carry makes 16 digits
      {"1234567890123456", 1234567890123456.0L, "1,23456789012346E15"},
      {"1e15", 1e15L, "1E15"},
      {"1.5e20", 1.5e20L, "1,5E20"},
      {"1e100", 1e100L, "1E100"},
      {"0.0001", 0.0001L, "0,0001"},
      {"0.000099999999999999995", 0.000099999999999999995L, "0,0001"},
      {"0.00012345", 0.00012345L, "0,00012345"},
      {"0.000123456789012345678", 0.000123456789012345678L, "0,000123456789012346"},
      {"0.00001", 0.00001L, "1E-5"},
      {"-0.00001234", -0.00001234L, "-1,234E-5"},
      {"-2.5e-7", -2.5e-7L, "-2,5E-7"},
      // The estimate of the exponent is one too low from 1000 to 1024: the 19
      // digits ...4996 become 18 digits ...500 (rounded), and the 16th digit 5
      // rounds up, although the value is nearer to 1000.
      {"1000.000000000004996", 1000.000000000004996L, "1000,00000000001"},
      {"9.99999999999999", 9.99999999999999L, "9,99999999999999"},
      {"9.9999999999999999", 9.9999999999999999L, "10"},  // the carry runs through every digit
      // 1.23456789012345499961...: 18 digits ...45500, then the 16th digit rounds up.
      {"1.2345678901234549996", 1.2345678901234549996L, "1,23456789012346"},
      {"largest", test::kLargestExtended, "1,18973149535723E4932"},
      {"-largest", Negated(test::kLargestExtended), "-1,18973149535723E4932"},
      {"smallest normal", test::kSmallestNormal, "3,36210314311209E-4932"},
      {"longest text", -1.23456789012346e-1234L, "-1,23456789012346E-1234"},
      {"1e-4900", 1e-4900L, "1E-4900"},
      {"infinity", test::kInfinity, "INF"},
      {"-infinity", Negated(test::kInfinity), "INF"},
      {"NaN", test::kQuietNaN, "NAN"},
      {"-NaN", Negated(test::kQuietNaN), "NAN"},
      {"signalling NaN", MakeExtended(false, 0x7FFF, 0xA000000000000000), "NAN"},
      // Only the top 16 bits of the significand tell infinity from NaN.
      {"NaN with top bits 8000", MakeExtended(true, 0x7FFF, 0x8000000000000001), "INF"},
      {"pseudo-infinity", MakeExtended(false, 0x7FFF, 0), "NAN"},
  };
  for (const char mark : {',', '.'}) {
    ScopedValue scope(DecimalMark, mark);
    for (const FormatCase& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.what << " with '" << mark << "'");
      EXPECT_EQ(FormatNumber(c.value), WithMark(c.text, mark));
      char out[kMaxNumberTextLength + 1];
      EXPECT_EQ(FormatNumber(c.value, out), std::string(WithMark(c.text, mark)).size());
      EXPECT_STREQ(out, WithMark(c.text, mark).c_str());
    }
  }
}

// A text read back by the layout rules: the value is 0.D × 10^x.
struct Decimal {
  bool negative = false;
  std::string digits;  // D: 1 to 15 digits, no zero at either end
  int x = 0;
};

bool AllDigits(const std::string& s) {
  return s.find_first_not_of("0123456789") == std::string::npos;
}

// Reads a finite non-zero text strictly: the scientific form exactly when x is
// outside -3..15, the fixed form otherwise, no superfluous zeros or signs.
std::optional<Decimal> ReadLayout(std::string text, char mark) {
  Decimal d;
  if (!text.empty() && text[0] == '-') {
    d.negative = true;
    text.erase(0, 1);
  }
  const std::size_t e = text.find('E');
  const std::size_t m = text.find(mark);
  std::string integer = text.substr(0, std::min(m, e));
  std::string fraction =
      m == std::string::npos ? "" : text.substr(m + 1, e == std::string::npos ? e : e - m - 1);
  if (integer.empty() || !AllDigits(integer) || !AllDigits(fraction)) return std::nullopt;
  if (m != std::string::npos && (fraction.empty() || fraction.back() == '0')) return std::nullopt;
  if (e != std::string::npos) {
    std::string exponent = text.substr(e + 1);
    const bool negativeExponent = !exponent.empty() && exponent[0] == '-';
    if (negativeExponent) exponent.erase(0, 1);
    if (exponent.empty() || !AllDigits(exponent) || exponent[0] == '0' || exponent.size() > 4)
      return std::nullopt;
    if (integer.size() != 1 || integer[0] == '0') return std::nullopt;
    d.digits = integer + fraction;
    d.x = (negativeExponent ? -std::atoi(exponent.c_str()) : std::atoi(exponent.c_str())) + 1;
    if (d.x >= -3 && d.x <= 15) return std::nullopt;
  } else if (integer == "0") {
    const std::size_t first = fraction.find_first_not_of('0');
    if (first == std::string::npos || first > 3) return std::nullopt;
    d.digits = fraction.substr(first);
    d.x = -static_cast<int>(first);
  } else {
    if (integer[0] == '0' || integer.size() > 15) return std::nullopt;
    d.digits = integer + fraction;
    while (d.digits.back() == '0') d.digits.pop_back();
    d.x = static_cast<int>(integer.size());
  }
  if (d.digits.size() > 15) return std::nullopt;
  return d;
}

// Whether D and x are |value| rounded to 15 digits half up. The exact digits
// come from the C library (glibc prints long doubles exactly). The text is
// rounded twice (to 18 digits on the binary value, then to 15), so a value
// within a few units of the 18th digit of a half way point may go either way.
::testing::AssertionResult RoundedToFifteenDigits(const Decimal& d, Extended value) {
  char exact[64];
  std::snprintf(exact, sizeof exact, "%.24Le", std::fabs(test::LD(value)));
  const std::string all = std::string(1, exact[0]) + std::string(exact + 2, 24);  // 25 digits
  const int x = std::atoi(exact + 27) + 1;
  const std::uint64_t head = std::strtoull(all.substr(0, 15).c_str(), nullptr, 10);
  const std::uint64_t rest = std::strtoull(all.substr(15).c_str(), nullptr, 10);  // 10 digits
  const auto candidate = [](std::uint64_t digits, int exponent) {
    if (digits == 1'000'000'000'000'000) {
      digits /= 10;
      ++exponent;
    }
    std::string s = std::to_string(digits);
    while (s.back() == '0') s.pop_back();
    return std::make_pair(s, exponent);
  };
  const auto down = candidate(head, x), up = candidate(head + 1, x);
  const std::int64_t fromHalf = static_cast<std::int64_t>(rest) - 5'000'000'000;
  const bool mayBeDown = fromHalf < 30'000'000;
  const bool mayBeUp = fromHalf > -30'000'000;
  const auto got = std::make_pair(d.digits, d.x);
  if ((mayBeDown && got == down) || (mayBeUp && got == up)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "exact " << exact << ": got 0." << d.digits << "E" << d.x;
}

// Whether the C library prints long doubles exactly, as the checks above need.
// Emscripten's prints them as doubles.
bool CLibraryPrintsLongDoublesExactly() {
  char text[64];
  std::snprintf(text, sizeof text, "%.24Le", 1.0L + Pow2(-60));
  return std::string(text) == "1.000000000000000000867362e+00";
}

void ExpectCorrectText(Extended value, char mark) {
  const std::string text = FormatNumber(value);
  SCOPED_TRACE(::testing::Message() << "text " << text);
  ASSERT_LE(text.size(), kMaxNumberTextLength);
  const std::optional<Decimal> d = ReadLayout(text, mark);
  ASSERT_TRUE(d.has_value()) << "layout";
  EXPECT_EQ(d->negative, std::signbit(test::LD(value)));
  EXPECT_TRUE(RoundedToFifteenDigits(*d, value));
}

TEST(FormatNumber, MagnitudesBelowTenToTheMinus205StartWithANonZeroDigit) {
  if (!CLibraryPrintsLongDoublesExactly()) GTEST_SKIP() << "no exact digits to check against";
  ScopedValue scope(DecimalMark, ',');
  const Extended tiny[] = {
      Pow2(-16000),
      1e-4900L,
      1e-206L,
      -3e-300L,
      Pow2(-681),
      Pow2(-682) * 1.9L,
      test::kSmallestNormal,
      MakeExtended(false, 1, 0xFFFFFFFFFFFFFFFF),
      MakeExtended(true, 2, 0x8000000000000001),
  };
  for (const Extended value : tiny) {
    SCOPED_TRACE(static_cast<double>(test::LD(value)));
    ExpectCorrectText(value, ',');
  }
}

TEST(FormatNumber, EveryFiniteValueIsItsFifteenDigitRounding) {
  if (!CLibraryPrintsLongDoublesExactly()) GTEST_SKIP() << "no exact digits to check against";
  std::mt19937_64 random(1832);
  ScopedValue scope(DecimalMark, '.');
  for (int i = 0; i < 50000; ++i) {
    Extended value;
    if (i % 2 == 0) {
      // Any normal value.
      const unsigned biased = 1 + static_cast<unsigned>(random() % 0x7FFE);
      value = MakeExtended(random() & 1, biased, random() | (std::uint64_t{1} << 63));
    } else {
      // A decimal of 1 to 18 digits around the change between fixed and
      // scientific form, read by the C library.
      const int digits = 1 + static_cast<int>(random() % 18);
      std::string text = (random() & 1) ? "-" : "";
      for (int k = 0; k < digits; ++k)
        text += static_cast<char>('0' + (k == 0 ? 1 + random() % 9 : random() % 10));
      text += "e" + std::to_string(static_cast<int>(random() % 30) - 10 - digits);
      value = std::strtold(text.c_str(), nullptr);
    }
    SCOPED_TRACE(::testing::Message()
                 << "value " << static_cast<double>(test::LD(value)) << " bits "
                 << BitsOf(value).signAndExponent << ":" << BitsOf(value).significand);
    ExpectCorrectText(value, '.');
    if (HasFailure()) break;  // one failing value is enough to read
  }
}

TEST(FormatNumber, UnnormalsAreNotNumbers) {
  // No integer bit with an exponent field other than 0 or 7FFF: the unit
  // rejects such a pattern as an invalid operand.
  for (const Extended value :
       {MakeExtended(false, 0x3FFF, 0x4000000000000000), MakeExtended(true, 0x4100, 0),
        MakeExtended(false, 0x0001, 0x7FFFFFFFFFFFFFFF)}) {
    EXPECT_EQ(FormatNumber(value), "NAN");
  }
}

}  // namespace
}  // namespace lagoral
