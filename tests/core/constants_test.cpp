// The constants are checked against values computed here from first
// principles, not against a copy of the tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lagoral/formula.h"
#include "lagoral/powers_of_ten.h"
#include "test_support.h"

namespace lagoral {
namespace {

using test::SameExtended;

// The extended nearest to a positive whole number, ties to even.
struct WholeNumber {
  std::vector<std::uint32_t> limbs{1};  // least significant first

  void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
  }
  int BitLength() const {
    return static_cast<int>(32 * (limbs.size() - 1)) + (32 - __builtin_clz(limbs.back()));
  }
  bool Bit(int i) const {
    return i >= 0 && (limbs[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1;
  }
  bool AnyBitBelow(int i) const {
    for (int j = 0; j < i; ++j)
      if (Bit(j)) return true;
    return false;
  }

  Extended Nearest() const {
    const int length = BitLength();
    std::uint64_t significand = 0;
    for (int i = 0; i < 64; ++i) significand = significand << 1 | (Bit(length - 1 - i) ? 1 : 0);
    int exponent = length - 1;
    const int roundBit = length - 65;
    if (Bit(roundBit) && (AnyBitBelow(roundBit) || (significand & 1))) {
      if (++significand == 0) {
        significand = std::uint64_t{1} << 63;
        ++exponent;
      }
    }
    return MakeExtended(false, static_cast<unsigned>(exponent + kExtendedBias), significand);
  }
};

TEST(PowersOfTen, EveryEntryIsTheNearestExtended) {
  WholeNumber power;  // 10^n
  for (int n = 0; n <= 4608; ++n, power.MultiplyBy(10)) {
    SCOPED_TRACE(n);
    if (n < 32) {
      EXPECT_TRUE(SameExtended(kSmallPowersOfTen[static_cast<std::size_t>(n)], power.Nearest()));
    }
    if (n % 32 == 0 && n / 32 >= 1 && n / 32 <= 15) {
      EXPECT_TRUE(
          SameExtended(kMiddlePowersOfTen[static_cast<std::size_t>(n / 32 - 1)], power.Nearest()));
    }
    if (n % 512 == 0 && n / 512 >= 1) {
      EXPECT_TRUE(
          SameExtended(kLargePowersOfTen[static_cast<std::size_t>(n / 512 - 1)], power.Nearest()));
    }
  }
}

// The extended nearest to 1/n, ties to even.
Extended NearestReciprocal(unsigned n) {
  int k = 63;  // 1/n = q · 2^-k with 2^63 <= q < 2^64
  while ((static_cast<unsigned __int128>(1) << k) / n < (static_cast<unsigned __int128>(1) << 63))
    ++k;
  const unsigned __int128 numerator = static_cast<unsigned __int128>(1) << k;
  auto q = static_cast<std::uint64_t>(numerator / n);
  const auto r = static_cast<std::uint64_t>(numerator % n);
  if (2 * r > n || (2 * r == n && (q & 1))) ++q;  // never carries for these n
  return MakeExtended(false, static_cast<unsigned>(kExtendedBias + 63 - k), q);
}

// The formulas' fixed fractions, as their bits are required: each the
// extended nearest to 1/n.
TEST(ReciprocalConstants, EachIsTheNearestExtendedToItsFraction) {
  const struct {
    std::uint32_t n;
    unsigned exponent;
    std::uint64_t significand;
  } cases[] = {
      {1000, 0x3FF5, 0x83126E978D4FDF3B}, {30, 0x3FFA, 0x8888888888888889},
      {10, 0x3FFB, 0xCCCCCCCCCCCCCCCD},   {100, 0x3FF8, 0xA3D70A3D70A3D70A},
      {50, 0x3FF9, 0xA3D70A3D70A3D70A},   {3, 0x3FFD, 0xAAAAAAAAAAAAAAAB},
      {800, 0x3FF5, 0xA3D70A3D70A3D70A},  {1800, 0x3FF4, 0x91A2B3C4D5E6F809},
      {4500, 0x3FF2, 0xE90452D489718CDB}, {1, 0x3FFF, 0x8000000000000000},
      {8, 0x3FFC, 0x8000000000000000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_TRUE(SameExtended(ReciprocalOf(c.n), MakeExtended(false, c.exponent, c.significand)));
  }
  // And every other divisor a formula could hold, against the quotient in
  // 128-bit integers.
  for (std::uint32_t n = 1; n <= 20000; ++n)
    ASSERT_TRUE(SameExtended(ReciprocalOf(n), NearestReciprocal(n))) << n;
  for (const std::uint32_t n : {65535u, 65537u, 1000000007u, 2147483647u, 2147483648u, 4294967295u})
    EXPECT_TRUE(SameExtended(ReciprocalOf(n), NearestReciprocal(n))) << n;
}

TEST(ScaleByPowerOfTen, AppliesTheFactorsInOrderEachRounded) {
  EXPECT_TRUE(SameExtended(ScaleByPowerOfTen(0.1L, 0), 0.1L));
  EXPECT_TRUE(SameExtended(ScaleByPowerOfTen(-3.0L, 2), -300.0L));
  // A quotient, not a product with the rounded 1/10: 9 × 0.1 is one unit off.
  EXPECT_TRUE(SameExtended(ScaleByPowerOfTen(9.0L, -1), 0.9L));

  // 10^4700 = 10^28 · 10^64 · 10^4608 and 10^1093 = 10^5 · 10^64 · 10^1024,
  // applied in that order: for these values every other order, and the
  // correctly rounded result, differ in the last bit.
  const Extended product = silent::Mul(silent::Mul(silent::Mul(9.0L, 1e28L), 1e64L), 1e4608L);
  EXPECT_TRUE(SameExtended(ScaleByPowerOfTen(9.0L, 4700), product));
  const Extended quotient = silent::Div(silent::Div(silent::Div(9.0L, 1e5L), 1e64L), 1e1024L);
  EXPECT_TRUE(SameExtended(ScaleByPowerOfTen(9.0L, -1093), quotient));

  // Beyond the tables: zero below, infinity above, whatever x is.
  EXPECT_TRUE(SameExtended(ScaleByPowerOfTen(1e4000L, -5120), 0.0L));
  EXPECT_TRUE(SameExtended(ScaleByPowerOfTen(1.0L, -1000000), 0.0L));
  EXPECT_TRUE(SameExtended(ScaleByPowerOfTen(1e-4000L, 5120), test::kInfinity));
  // Just inside: 10^-5119 is three quotients, so 10^4000 survives it.
  EXPECT_GT(test::LD(ScaleByPowerOfTen(1e4000L, -5119)), 0.0L);
}

}  // namespace
}  // namespace lagoral
