#pragma once
// The six-byte real in which the three tank dimensions are stored: 40-bit
// significand, bias 129, no negative zero, infinity, NaN or denormal.

#include <array>
#include <cstdint>

#include "lagoral/extended.h"

namespace lagoral {

struct Real6 {
  // Memory order: byte 0 the biased exponent, bytes 1..5 the fraction from the
  // least significant byte, the sign in bit 7 of byte 5.
  std::array<std::uint8_t, 6> bytes{};

  friend bool operator==(const Real6&, const Real6&) = default;
};

// Narrows value to the six-byte format, rounding the significand to 40 bits
// with ties away from zero; magnitudes below 2^-128 become zero. Raises
// EOverflow for magnitudes of 2^127 or more (after rounding), infinities and
// NaNs, and then leaves target as it was.
void StoreReal6(Extended value, Real6& target);

// Widens exactly; never fails.
Extended LoadReal6(const Real6& source);

}  // namespace lagoral
