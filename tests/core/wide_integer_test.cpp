// The 128-bit steps on 64-bit halves against the compiler's own 128-bit
// integers. Both ways are compiled on every target, so the halves' product,
// which only WebAssembly uses in the build, is checked everywhere.

#include "wide_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace lagoral::soft::wide;
using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr u64 kMax = ~u64{0};
constexpr u64 kTop = u64{1} << 63;

// Operands where carries run through whole halves, with random ones.
std::vector<u64> Operands() {
  std::vector<u64> v = {0,
                        1,
                        2,
                        0xFFFF'FFFF,
                        u64{1} << 32,
                        kTop,
                        kTop + 1,
                        kMax,
                        kMax - 1,
                        kMax >> 1,
                        0xFFFF'FFFF'0000'0000,
                        0x8000'0000'FFFF'FFFF,
                        0xC000'0000'0000'0001};
  std::mt19937_64 random(128);
  for (int i = 0; i < 400; ++i) v.push_back(random() >> (random() % 2 ? 0 : random() % 64));
  return v;
}

TEST(WideInteger, ProductsOfHalvesAreTheWholeProducts) {
  const std::vector<u64> operands = Operands();
  for (const u64 a : operands) {
    for (const u64 b : operands) {
      const u128 expected = u128{a} * b;
      const Halves p = MultiplyInHalves(a, b);
      ASSERT_EQ(p.high, static_cast<u64>(expected >> 64)) << a << " x " << b;
      ASSERT_EQ(p.low, static_cast<u64>(expected)) << a << " x " << b;
      const Halves q = Multiply(a, b);
      ASSERT_EQ(q.high, p.high);
      ASSERT_EQ(q.low, p.low);
    }
  }
}

TEST(WideInteger, QuotientsByASignificandAreExact) {
  std::vector<u64> divisors = {kTop,
                               kTop + 1,
                               kMax,
                               kMax - 1,
                               0x8000'0000'FFFF'FFFF,
                               0xFFFF'FFFF'0000'0000,
                               0x8000'0001'0000'0000};
  std::mt19937_64 random(64);
  for (int i = 0; i < 300; ++i) divisors.push_back(random() | kTop);
  const std::vector<u64> operands = Operands();
  for (const u64 d : divisors) {
    // Dividends whose high half is just below the divisor need both digits'
    // corrections; the random ones the ordinary case.
    std::vector<u64> highs = {0, 1, d - 1, d - 2, d >> 1, (d >> 1) + 1};
    for (int i = 0; i < 8; ++i) highs.push_back(random() % d);
    for (const u64 high : highs) {
      for (const u64 low : {u64{0}, kMax, operands[random() % operands.size()]}) {
        const u128 n = (u128{high} << 64) | low;
        const QuotientAndRemainder r = DivideByNormalised(high, low, d);
        ASSERT_EQ(r.quotient, static_cast<u64>(n / d)) << high << ":" << low << " / " << d;
        ASSERT_EQ(r.remainder, static_cast<u64>(n % d)) << high << ":" << low << " / " << d;
      }
    }
  }
}

}  // namespace
