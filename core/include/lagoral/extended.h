#pragma once
// The 80-bit double-extended format in which every value of the calculation
// lives, and exact access to its fields. What an Extended is in the program
// (the x87's own long double, or a plain pair of integers worked on in
// software) is up to the arithmetic back-end chosen when the build is
// configured; its fields are the same either way.

#include <bit>
#include <cstdint>

#include "lagoral/extended_bits.h"

// Extended, MakeExtended(negative, biasedExponent, significand), BitsOf(value),
// and Negated(x) and Magnitude(x), -x and |x|: the sign bit alone changes, so
// they are exact and never a fault.
#include "lagoral/extended_type.h"

namespace lagoral {

// n exactly (every whole number below 2^64 is an extended).
constexpr Extended WholeExtended(std::uint64_t n) {
  if (n == 0) return MakeExtended(false, 0, 0);
  const int lead = 63 - std::countl_zero(n);
  return MakeExtended(false, static_cast<unsigned>(kExtendedBias + lead), n << (63 - lead));
}

// Neither an infinity nor a NaN.
inline bool IsFinite(Extended x) { return BitsOf(x).BiasedExponent() != 0x7FFF; }

}  // namespace lagoral
