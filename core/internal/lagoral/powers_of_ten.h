#pragma once
// Scaling by a power of ten, shared by both number conversions: at most three
// rounded products (or quotients) with the extended nearest to each power.

#include <array>
#include <cstdint>

#include "lagoral/arithmetic.h"

namespace lagoral {

// 10^0 .. 10^31; 10^0 to 10^27 are exact.
extern const std::array<Extended, 32> kSmallPowersOfTen;
// 10^(32·i) for i = 1..15 (index i - 1).
extern const std::array<Extended, 15> kMiddlePowersOfTen;
// 10^(512·i) for i = 1..9 (index i - 1).
extern const std::array<Extended, 9> kLargePowersOfTen;

// x × 10^k, computed as x × small[k mod 32] × middle[(k div 32) mod 16] ×
// large[k div 512], each product rounded; for negative k the same factors
// divide. k ≤ -5120 gives zero, k ≥ 5120 an infinity. Silent: an overflow
// leaves an infinity.
Extended ScaleByPowerOfTenOutOfLine(Extended x, std::int64_t k);

// The common case, one small power, is done in line.
inline Extended ScaleByPowerOfTen(Extended x, std::int64_t k) {
  if (k > 0 && k < 32) return silent::Mul(x, kSmallPowersOfTen[static_cast<std::size_t>(k)]);
  return ScaleByPowerOfTenOutOfLine(x, k);
}

}  // namespace lagoral
