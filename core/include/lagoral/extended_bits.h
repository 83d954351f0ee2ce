#pragma once
// The fields of an 80-bit double-extended value, whatever the back-end keeps
// it in.

#include <cstdint>

namespace lagoral {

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

constexpr ExtendedBits MakeExtendedBits(bool negative, unsigned biasedExponent,
                                        std::uint64_t significand) {
  return ExtendedBits{
      significand,
      static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | (biasedExponent & 0x7FFFu)),
      {0, 0, 0}};
}

}  // namespace lagoral
