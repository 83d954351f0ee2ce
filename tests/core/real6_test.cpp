/*
 * Checks the conversion between an 80-bit Extended and the six-byte Real6 in both directions. Two
 * tables fix exact bytes for StoreReal6 and exact values for LoadReal6, a third lists values that
 * StoreReal6 refuses, and two seeded loops chain the functions, from bytes through a value back to
 * bytes and the other way round. Byte 0 holds the binary exponent plus 129, with 0 kept for zero,
 * and the top bit of the last byte holds the sign in place of the significand's leading 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "lagoral/errors.h"
#include "lagoral/real6.h"
#include "test_support.h"

namespace lagoral {
namespace {

using test::Hex;
using test::Pow2;
using test::R6;
using test::SameExtended;

// The bytes stand in memory order, exponent first. For 2.5, byte 0 is 0x82 = 130, so the power is
// 2^(130 - 129) = 2; the last byte 0x20 adds 0x20/0x80 = 0.25 to the hidden 1, and 2 × 1.25 = 2.5.
struct StoreCase {
  const char* what;
  Extended value;
  Real6 bytes;
};

TEST(Real6, StoreWritesTheSixBytes) {
  // Forty set bits, from 2^126 down to 2^87: a full significand at the highest exponent byte, 126
  // + 129 = 0xFF.
  const Extended largest = Pow2(127) - Pow2(87);
  const StoreCase cases[] = {
      {"1", 1.0L, R6(0x81, 0, 0, 0, 0, 0)},
      {"2.5", 2.5L, R6(0x82, 0, 0, 0, 0, 0x20)},
      {"30", 30.0L, R6(0x85, 0, 0, 0, 0, 0x70)},
      {"100", 100.0L, R6(0x87, 0, 0, 0, 0, 0x48)},
      {"-0.5", -0.5L, R6(0x80, 0, 0, 0, 0, 0x80)},
      {"0", 0.0L, R6(0, 0, 0, 0, 0, 0)},
      // The extended nearest to 0.1 rounds up, to 30.3 rounds down.
      {"0.1", 0.1L, R6(0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C)},
      {"30.3", 30.3L, R6(0x85, 0x66, 0x66, 0x66, 0x66, 0x72)},
      {"-30.3", -30.3L, R6(0x85, 0x66, 0x66, 0x66, 0x66, 0xF2)},
      // Ties go away from zero, on the magnitude.
      {"1 + 2^-40", 1.0L + Pow2(-40), R6(0x81, 0x01, 0, 0, 0, 0)},
      {"-(1 + 2^-40)", -(1.0L + Pow2(-40)), R6(0x81, 0x01, 0, 0, 0, 0x80)},
      {"just below the tie", 1.0L + Pow2(-40) - Pow2(-63), R6(0x81, 0, 0, 0, 0, 0)},
      {"1 + 2^-32", 1.0L + Pow2(-32), R6(0x81, 0x80, 0, 0, 0, 0)},
      // A rounding that carries out of the significand raises the exponent.
      {"2 - 2^-63", 2.0L - Pow2(-63), R6(0x82, 0, 0, 0, 0, 0)},
      {"-(2 - 2^-41)", -(2.0L - Pow2(-41)), R6(0x82, 0, 0, 0, 0, 0x80)},
      {"largest", largest, R6(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F)},
      {"-largest", Negated(largest), R6(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF)},
      {"2^127 - 2^86 - 2^64", Pow2(127) - Pow2(86) - Pow2(64),
       R6(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F)},
      {"smallest 2^-128", Pow2(-128), R6(0x01, 0, 0, 0, 0, 0)},
      {"2^-128 - 2^-169 rounds up", Pow2(-128) - Pow2(-169), R6(0x01, 0, 0, 0, 0, 0)},
      // Below the range nothing of the value, not even its sign, is kept.
      {"2^-128 - 2^-169 - 2^-191", Pow2(-128) - Pow2(-169) - Pow2(-191), R6(0, 0, 0, 0, 0, 0)},
      {"1e-40", 1e-40L, R6(0, 0, 0, 0, 0, 0)},
      {"-1e-40", -1e-40L, R6(0, 0, 0, 0, 0, 0)},
      {"-0", -0.0L, R6(0, 0, 0, 0, 0, 0)},
      {"denormal", MakeExtended(true, 0, 0x4000000000000000), R6(0, 0, 0, 0, 0, 0)},
  };
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The target starts with junk, so a byte left unwritten would show, above all in the rows that
    // must come out as six zeros.
    Real6 target = R6(0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC);
    StoreReal6(c.value, target);
    EXPECT_EQ(Hex(target), Hex(c.bytes));
  }
}

struct LoadCase {
  const char* what;
  Real6 bytes;
  Extended value;
};

TEST(Real6, LoadWidensExactly) {
  // A 40-bit significand fits in the 64 bits of an Extended, so loading needs no rounding and the
  // expected decimals are written out in full.
  const LoadCase cases[] = {
      {"1", R6(0x81, 0, 0, 0, 0, 0), 1.0L},
      {"-0.5", R6(0x80, 0, 0, 0, 0, 0x80), -0.5L},
      {"0.1 as stored", R6(0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C),
       0.1000000000000227373675443232059478759765625L},
      {"30.3 as stored", R6(0x85, 0x66, 0x66, 0x66, 0x66, 0x72),
       30.2999999999883584678173065185546875L},
      {"largest", R6(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F),
       170141183460314489226776631181521715200.0L},
      {"smallest", R6(0x01, 0, 0, 0, 0, 0), Pow2(-128)},
      {"1 + 2^-32", R6(0x81, 0x80, 0, 0, 0, 0), 1.0L + Pow2(-32)},
      // Byte 0 = 0 is +0 whatever the other bytes hold.
      {"00 FF FF FF FF FF", R6(0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF), 0.0L},
      {"00 00 00 00 00 80", R6(0, 0, 0, 0, 0, 0x80), 0.0L},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(SameExtended(LoadReal6(c.bytes), c.value));
  }
}

TEST(Real6, TooLargeRaisesOverflowAndLeavesTheTargetAlone) {
  // The first value is a tie whose upper neighbour is 2^127, and that would need an exponent byte
  // of 127 + 129 = 256, one more than a byte holds.
  const Extended tooLarge[] = {
      Pow2(127) - Pow2(86),  // halfway between the largest and 2^127: rounds away
      1.8e38L,
      -1.8e38L,
      test::kLargestExtended,
      test::kInfinity,
      Negated(test::kInfinity),
      test::kQuietNaN,
  };
  for (const Extended value : tooLarge) {
    SCOPED_TRACE(static_cast<double>(test::LD(value)));
    const Real6 before = R6(0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC);
    Real6 target = before;
    try {
      StoreReal6(value, target);
      ADD_FAILURE() << "no error";
    } catch (const EOverflow& e) {
      EXPECT_EQ(e.Message(), "Floating point overflow");
    }
    // Compared after the handler, so it covers the state that the throw leaves behind: a caller
    // who catches EOverflow still has the old number.
    EXPECT_EQ(Hex(target), Hex(before));
  }
}

TEST(Real6, StoreAfterLoadGivesBackTheBytes) {
  std::mt19937_64 random(20261216);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t r = random();
    Real6 pattern;
    for (int b = 0; b < 6; ++b) pattern.bytes[b] = static_cast<std::uint8_t>(r >> (8 * b));
    if (i % 16 == 0) pattern.bytes[0] = 0;  // zero with junk in the other bytes
    Real6 stored = R6(0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC);
    StoreReal6(LoadReal6(pattern), stored);
    // Zero has many patterns but one stored form, so junk behind a zero exponent byte comes back
    // as six zeros; other patterns must survive bit for bit.
    const Real6 expected = pattern.bytes[0] == 0 ? Real6{} : pattern;
    ASSERT_EQ(Hex(stored), Hex(expected)) << "pattern " << Hex(pattern);
  }
}

TEST(Real6, LoadAfterStoreIsWithinHalfAUnitOfFortyBits) {
  std::mt19937_64 random(4711);
  const Extended largest = Pow2(127) - Pow2(87);
  for (int i = 0; i < 100000; ++i) {
    // Any sign, any significand, binary exponent from -128 to 126.
    const unsigned biased = kExtendedBias - 128 + static_cast<unsigned>(random() % 255);
    const Extended x = MakeExtended(random() & 1, biased, random() | (std::uint64_t{1} << 63));
    if (std::fabs(test::LD(x)) > test::LD(largest)) continue;  // may round to 2^127
    Real6 stored;
    StoreReal6(x, stored);
    const Extended back = LoadReal6(stored);
    ASSERT_EQ(std::signbit(test::LD(back)), std::signbit(test::LD(x)));
    // The last kept bit is worth 2^-39 of the leading power of two. Half of that is 2^-40 of the
    // power, which is at most 2^-40 of |x| itself.
    ASSERT_LE(std::fabs(test::LD(back) - test::LD(x)), std::fabs(test::LD(x)) * Pow2(-40))
        << static_cast<double>(test::LD(x));
    ASSERT_EQ(BitsOf(back).significand & 0xFFFFFF, 0u);
  }
}

}  // namespace
}  // namespace lagoral
