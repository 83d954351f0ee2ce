#pragma once
// The 80-bit double-extended format of the x87 unit, in which every value of
// the calculation lives, and exact access to its fields.

#include <bit>
#include <cstdint>
#include <cstring>

namespace lagoral {

using Extended = long double;
static_assert(sizeof(Extended) == 16 && __LDBL_MANT_DIG__ == 64,
              "Extended must be the x87 80-bit format");

// The fields of an extended: sign and 15-bit biased exponent (bias 16383), and
// the 64-bit significand with its explicit integer bit.
struct ExtendedBits {
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  std::uint16_t padding[3];

  constexpr bool Negative() const { return (signAndExponent & 0x8000u) != 0; }
  constexpr unsigned BiasedExponent() const { return signAndExponent & 0x7FFFu; }
};

inline constexpr int kExtendedBias = 16383;

constexpr Extended MakeExtended(bool negative, unsigned biasedExponent, std::uint64_t significand) {
  return std::bit_cast<Extended>(ExtendedBits{
      significand,
      static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | (biasedExponent & 0x7FFFu)),
      {0, 0, 0}});
}

// The fields of a value (the six padding bytes of the 16-byte slot are not read).
inline ExtendedBits BitsOf(Extended value) {
  ExtendedBits bits{};
  std::memcpy(&bits.significand, &value, sizeof bits.significand);
  std::memcpy(&bits.signAndExponent, reinterpret_cast<const char*>(&value) + 8,
              sizeof bits.signAndExponent);
  return bits;
}

}  // namespace lagoral
