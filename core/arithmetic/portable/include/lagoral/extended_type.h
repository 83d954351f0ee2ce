#pragma once
// The portable back-end: an extended is its two fields, and every operation
// on it is integer code (soft_extended.cpp), so the digits are the same on
// every processor.

#include <cstdint>

namespace lagoral {

#define LAGORAL_ARITHMETIC_PORTABLE 1

class Extended {
public:
  Extended() = default;
  constexpr explicit Extended(ExtendedBits bits)
      : significand_(bits.significand), signAndExponent_(bits.signAndExponent) {}

  // For literals in tests and tools, which are long doubles: the value, rounded
  // to 64 significant bits (to nearest, ties to even) where the processor's
  // long double is wider. The core itself never takes a long double.
  Extended(long double value);  // NOLINT(google-explicit-constructor)
  // The value as a long double (exact where long double is at least as wide),
  // for printing in tests and tools.
  explicit operator long double() const;

  constexpr ExtendedBits Bits() const {
    return ExtendedBits{significand_, signAndExponent_, {0, 0, 0}};
  }

private:
  std::uint64_t significand_ = 0;
  std::uint16_t signAndExponent_ = 0;
};

constexpr Extended MakeExtended(bool negative, unsigned biasedExponent, std::uint64_t significand) {
  return Extended(MakeExtendedBits(negative, biasedExponent, significand));
}

inline ExtendedBits BitsOf(Extended value) { return value.Bits(); }

inline Extended Negated(Extended x) {
  const ExtendedBits b = x.Bits();
  return MakeExtended(!b.Negative(), b.BiasedExponent(), b.significand);
}
inline Extended Magnitude(Extended x) {
  const ExtendedBits b = x.Bits();
  return MakeExtended(false, b.BiasedExponent(), b.significand);
}

}  // namespace lagoral
