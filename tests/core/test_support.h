#pragma once
// Helpers shared by the core tests.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "lagoral/decimal_mark.h"
#include "lagoral/extended.h"
#include "lagoral/real6.h"
#include "scoped_value.h"

namespace lagoral::test {

// Compares the sign, exponent and significand of two extended values, so that
// -0 differs from +0 and a value one unit off in the last place is caught.
inline ::testing::AssertionResult SameExtended(Extended actual, Extended expected) {
  const ExtendedBits a = BitsOf(actual), b = BitsOf(expected);
  if (a.signAndExponent == b.signAndExponent && a.significand == b.significand)
    return ::testing::AssertionSuccess();
  char text[160];
  std::snprintf(text, sizeof text, "got %04X:%016llX (%.21Lg), expected %04X:%016llX (%.21Lg)",
                unsigned{a.signAndExponent}, static_cast<unsigned long long>(a.significand),
                static_cast<long double>(actual), unsigned{b.signAndExponent},
                static_cast<unsigned long long>(b.significand), static_cast<long double>(expected));
  return ::testing::AssertionFailure() << text;
}

// 2^exponent, exactly, as a long double for sums in literals (long double
// holds every extended exactly, on the x87 and wherever it is wider).
inline long double Pow2(int exponent) { return std::ldexp(1.0L, exponent); }

// An extended made from its fields at run time. A compiler that folds
// MakeExtended while compiling may hold the value in a form without
// pseudo-denormals (clang writes one as the normal number of the same
// value), so the cases about such encodings are built here.
inline Extended ExtendedAtRunTime(bool negative, unsigned biasedExponent,
                                  std::uint64_t significand) {
  const volatile unsigned exponent = biasedExponent;
  const volatile std::uint64_t bits = significand;
  return MakeExtended(negative, exponent, bits);
}

// Named extended values.
inline constexpr Extended kLargestExtended = MakeExtended(false, 0x7FFE, ~std::uint64_t{0});
inline constexpr Extended kSmallestNormal = MakeExtended(false, 1, std::uint64_t{1} << 63);
inline constexpr Extended kInfinity = MakeExtended(false, 0x7FFF, std::uint64_t{1} << 63);
inline constexpr Extended kQuietNaN = MakeExtended(false, 0x7FFF, std::uint64_t{3} << 62);

// The value as a long double, which holds it exactly, for the C library's
// printing and for checks of closeness.
inline long double LD(Extended x) { return static_cast<long double>(x); }

inline Real6 R6(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4,
                std::uint8_t b5) {
  return Real6{{b0, b1, b2, b3, b4, b5}};
}

inline std::string Hex(const Real6& r) {
  char text[24];
  std::snprintf(text, sizeof text, "%02X %02X %02X %02X %02X %02X", r.bytes[0], r.bytes[1],
                r.bytes[2], r.bytes[3], r.bytes[4], r.bytes[5]);
  return text;
}

// text with every "," replaced by mark.
inline std::string WithMark(std::string text, char mark) {
  for (char& c : text)
    if (c == ',') c = mark;
  return text;
}

}  // namespace lagoral::test
