#include <cstdint>
#include <cstring>

#include "lagoral/decimal_mark.h"
#include "lagoral/number_text.h"
#include "lagoral/powers_of_ten.h"

namespace lagoral {

namespace {

// Rounds to a whole number under the unit's rounding (to nearest, ties to even).
Extended RoundToWhole(Extended x) {
  asm("frndint" : "=t"(x) : "0"(x));
  return x;
}

constexpr Extended kTenTo17 = 1e17L;  // exact
constexpr Extended kTenTo18 = 1e18L;  // exact

// |v| scaled to 18 digits for the decimal exponent x, rounded to a whole
// number, with the one correction for an estimate one too low.
Extended EighteenDigits(Extended magnitude, int& x) {
  Extended s = RoundToWhole(ScaleByPowerOfTen(magnitude, 18 - x));
  if (s >= kTenTo18) {
    s = s / 10.0L;
    ++x;
  }
  return RoundToWhole(s);
}

// Writes value (below 10^15, at least 1) in decimal; returns the digit count.
int WriteDigits(std::uint64_t value, char* out) {
  char buffer[20];
  int n = 0;
  do {
    buffer[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (int i = 0; i < n; ++i) out[i] = buffer[n - 1 - i];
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
  } else {
    const int e = static_cast<int>(biased) - kExtendedBias;
    // 19728/65536 lies just below log10(2); >> floors towards minus infinity.
    int x = ((e * 19728) >> 16) + 1;
    const Extended magnitude = value < 0 ? -value : value;
    Extended s = EighteenDigits(magnitude, x);
    if (s < kTenTo17) {
      // Far below 10^-205 the estimate can come out one too high; scale afresh
      // so the first digit is never a zero.
      --x;
      s = EighteenDigits(magnitude, x);
    }
    const auto d18 = static_cast<std::uint64_t>(s);

    // Round the 18 digits to 15, half up on the 16th digit only.
    std::uint64_t d = d18 / 1000;
    if ((d18 / 100) % 10 >= 5) {
      ++d;
      if (d == 1'000'000'000'000'000) {
        d = 1;
        ++x;
      }
    }
    while (d % 10 == 0) d /= 10;

    char digits[16];
    const int n = WriteDigits(d, digits);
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
      p += WriteDigits(static_cast<std::uint64_t>(exponent), p);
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
