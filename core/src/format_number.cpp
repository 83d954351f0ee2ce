#include <cstdint>
#include <cstring>

#include "lagoral/arithmetic.h"
#include "lagoral/decimal_mark.h"
#include "lagoral/number_text.h"
#include "lagoral/powers_of_ten.h"

namespace lagoral {

namespace {

constexpr std::int64_t kTenTo17 = 100'000'000'000'000'000;
constexpr std::int64_t kTenTo18 = 1'000'000'000'000'000'000;

// |v| scaled to 18 digits for the decimal exponent x and rounded to a whole
// number, with the one correction for an estimate one too low. The quotient
// by ten is done on the integer: s is below 2^60, so the extended quotient
// keeps seven fraction bits and its rounding to a whole number, ties to even,
// is exactly the integer rounding below.
std::int64_t EighteenDigits(Extended magnitude, int& x) {
  std::int64_t s = RoundToWhole(ScaleByPowerOfTen(magnitude, 18 - x));
  if (s >= kTenTo18) {
    const std::int64_t q = s / 10, r = s % 10;
    s = q + (r > 5 || (r == 5 && (q & 1)) ? 1 : 0);
    ++x;
  }
  return s;
}

constexpr char kDigitPairs[201] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void WritePair(std::uint32_t value, char* out) { std::memcpy(out, kDigitPairs + 2 * value, 2); }

// Writes the 15 digits of 10^14 <= d < 10^15, split into groups whose
// divisions do not wait for one another.
void WriteFifteenDigits(std::uint64_t d, char* out) {
  const auto high = static_cast<std::uint32_t>(d / 100'000'000);  // 7 digits
  const auto low = static_cast<std::uint32_t>(d % 100'000'000);   // 8 digits
  const std::uint32_t h1 = high / 10'000, h2 = high % 10'000, l1 = low / 10'000, l2 = low % 10'000;
  out[0] = static_cast<char>('0' + h1 / 100);
  WritePair(h1 % 100, out + 1);
  WritePair(h2 / 100, out + 3);
  WritePair(h2 % 100, out + 5);
  WritePair(l1 / 100, out + 7);
  WritePair(l1 % 100, out + 9);
  WritePair(l2 / 100, out + 11);
  WritePair(l2 % 100, out + 13);
}

// Writes 0 <= value < 10000 without leading zeros; returns the length.
int WriteExponent(int value, char* out) {
  int n = value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
  for (int i = n - 1; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
  return n;
}

}  // namespace

std::size_t FormatNumber(Extended value, char (&out)[kMaxNumberTextLength + 1]) {
  const ExtendedBits bits = BitsOf(value);
  const unsigned biased = bits.BiasedExponent();
  char* p = out;
  if (biased == 0) {  // zero and denormals
    *p++ = '0';
  } else if (biased == 0x7FFF) {
    std::memcpy(p, (bits.significand >> 48) == 0x8000 ? "INF" : "NAN", 3);
    p += 3;
  } else if ((bits.significand >> 63) == 0) {
    // An unnormal (no integer bit): the unit rejects it as an invalid operand,
    // so it stands for no number; the digit steps below would write garbage.
    std::memcpy(p, "NAN", 3);
    p += 3;
  } else {
    const int e = static_cast<int>(biased) - kExtendedBias;
    // 19728/65536 lies just below log10(2); >> floors towards minus infinity.
    int x = ((e * 19728) >> 16) + 1;
    const Extended magnitude = Magnitude(value);
    std::int64_t s = EighteenDigits(magnitude, x);
    if (s < kTenTo17) {
      // Far below 10^-205 the estimate can come out one too high; scale afresh
      // so the first digit is never a zero.
      --x;
      s = EighteenDigits(magnitude, x);
    }
    const auto d18 = static_cast<std::uint64_t>(s);

    // Round the 18 digits to 15, half up on the 16th digit only, and drop the
    // zeros at the end.
    std::uint64_t d = d18 / 1000;
    char digits[16];
    int n = 15;
    if ((d18 / 100) % 10 >= 5) ++d;
    if (d == 1'000'000'000'000'000) {  // the carry ran through every digit
      digits[0] = '1';
      n = 1;
      ++x;
    } else {
      WriteFifteenDigits(d, digits);
      while (digits[n - 1] == '0') --n;
    }
    const char mark = DecimalMark;
    if (bits.Negative()) *p++ = '-';
    if (x > 15 || x < -3) {
      *p++ = digits[0];
      if (n > 1) {
        *p++ = mark;
        std::memcpy(p, digits + 1, static_cast<std::size_t>(n - 1));
        p += n - 1;
      }
      *p++ = 'E';
      int exponent = x - 1;
      if (exponent < 0) {
        *p++ = '-';
        exponent = -exponent;
      }
      p += WriteExponent(exponent, p);
    } else if (x <= 0) {
      *p++ = '0';
      *p++ = mark;
      for (int i = 0; i < -x; ++i) *p++ = '0';
      std::memcpy(p, digits, static_cast<std::size_t>(n));
      p += n;
    } else {
      for (int i = 0; i < x; ++i) *p++ = i < n ? digits[i] : '0';
      if (n > x) {
        *p++ = mark;
        std::memcpy(p, digits + x, static_cast<std::size_t>(n - x));
        p += n - x;
      }
    }
  }
  *p = '\0';
  return static_cast<std::size_t>(p - out);
}

std::string FormatNumber(Extended value) {
  char buffer[kMaxNumberTextLength + 1];
  const std::size_t n = FormatNumber(value, buffer);
  return std::string(buffer, n);
}

}  // namespace lagoral
