#pragma once
// The x87 back-end: an extended is the unit's own long double.

#include <bit>
#include <cstring>

namespace lagoral {

#define LAGORAL_ARITHMETIC_X87 1

using Extended = long double;
static_assert(sizeof(Extended) == 16 && __LDBL_MANT_DIG__ == 64,
              "Extended must be the x87 80-bit format");

constexpr Extended MakeExtended(bool negative, unsigned biasedExponent, std::uint64_t significand) {
  return std::bit_cast<Extended>(MakeExtendedBits(negative, biasedExponent, significand));
}

// The fields of a value (the six padding bytes of the 16-byte slot are not read).
inline ExtendedBits BitsOf(Extended value) {
  ExtendedBits bits{};
  std::memcpy(&bits.significand, &value, sizeof bits.significand);
  std::memcpy(&bits.signAndExponent, reinterpret_cast<const char*>(&value) + 8,
              sizeof bits.signAndExponent);
  return bits;
}

// The unit's own sign changes, in its registers.
inline Extended Negated(Extended x) { return -x; }
inline Extended Magnitude(Extended x) { return __builtin_fabsl(x); }

}  // namespace lagoral
