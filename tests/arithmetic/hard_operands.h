#pragma once
// Operands drawn to hit the hard cases of the extended arithmetic: ties at the
// 64th bit, results at the edges of the denormal and overflow ranges, denormal
// operands, zeros of both signs, powers of two, square roots of near-squares,
// quotients that are exact, sums that cancel. The comparison of the two
// back-ends draws from here, and so does the maker of the test vectors.

#include <cstdint>
#include <random>

#include "lagoral/extended_bits.h"

namespace lagoral::test {

class Draw {
  using u64 = std::uint64_t;
  using u128 = unsigned __int128;

public:
  explicit Draw(u64 seed) : random_(seed) {}

  u64 Bits() { return random_(); }
  int Between(int low, int high) {
    return low + static_cast<int>(random_() % static_cast<u64>(high - low + 1));
  }
  bool OneIn(int n) { return random_() % static_cast<u64>(n) == 0; }

  // A significand: full random, or with a run of low zeros (so that
  // products and sums land on ties), or a power of two, or all ones.
  u64 Significand() {
    const u64 top = u64{1} << 63;
    switch (random_() % 8) {
      case 0: return top;
      case 1: return ~u64{0};
      case 2:
      case 3: {
        const int zeros = Between(0, 63);
        return (top | random_()) >> zeros << zeros;
      }
      case 4: return top | (u64{1} << Between(0, 62)) | (random_() & 0xF);
      default: return top | random_();
    }
  }

  // Any canonical finite value, specials now and then.
  ExtendedBits Operand() {
    const bool negative = OneIn(2);
    switch (random_() % 16) {
      case 0: return MakeExtendedBits(negative, 0, 0);                                // ±0
      case 1: return MakeExtendedBits(negative, 0, Significand() >> Between(1, 63));  // denormal
      case 2:
        return MakeExtendedBits(negative, static_cast<unsigned>(Between(1, 0x7FFE)), Significand());
      case 3:
        if (OneIn(8)) return Special(negative);
        [[fallthrough]];
      default:  // near 1, where the rounding is all that is tested
        return MakeExtendedBits(negative, static_cast<unsigned>(kExtendedBias + Between(-80, 80)),
                                Significand());
    }
  }

  ExtendedBits Special(bool negative) {
    switch (random_() % 4) {
      case 0: return MakeExtendedBits(negative, 0x7FFF, u64{1} << 63);  // ∞
      case 1:
        return MakeExtendedBits(negative, 0x7FFF, (u64{3} << 62) | (random_() >> 2));  // quiet NaN
      case 2:
        return MakeExtendedBits(negative, 0x7FFF,
                                (u64{1} << 63) | (random_() >> 3) | 1);  // signalling
      default: return MakeExtendedBits(negative, 0, 1);                  // the smallest denormal
    }
  }

  // b for a op b whose result lands near a threshold: the top of the range,
  // the bottom of the normal range, or deep in the denormals.
  ExtendedBits PartnerNear(ExtendedBits a, bool quotient) {
    const int ea = static_cast<int>(a.BiasedExponent()) - kExtendedBias;
    const int targets[] = {0x7FFE - kExtendedBias, 1 - kExtendedBias, 1 - kExtendedBias - 64,
                           1 - kExtendedBias - 32};
    const int target = targets[random_() % 4] + Between(-2, 2);
    int eb = quotient ? ea - target : target - ea;
    if (eb < 1 - kExtendedBias) eb = 1 - kExtendedBias;
    if (eb > 0x7FFE - kExtendedBias) eb = 0x7FFE - kExtendedBias;
    return MakeExtendedBits(OneIn(2), static_cast<unsigned>(eb + kExtendedBias), Significand());
  }

  // A dividend that is b times a small whole number, when that is exact.
  ExtendedBits ExactMultipleOf(ExtendedBits b) {
    const u64 factor = static_cast<u64>(Between(1, 1 << 20));
    const u128 product = u128{b.significand >> 24} * factor;  // at most 60 bits
    if (product == 0 || b.BiasedExponent() == 0 || b.BiasedExponent() > 0x7F00) return b;
    int lead = 127;
    while (!((product >> lead) & 1)) --lead;
    const u64 significand = static_cast<u64>(product << (63 - lead));
    const int exponent = static_cast<int>(b.BiasedExponent()) - 63 + 24 + lead;
    return MakeExtendedBits(OneIn(2), static_cast<unsigned>(exponent), significand);
  }

  // A value whose significand is a square, or one unit off it.
  ExtendedBits NearSquare() {
    const u64 root = (u64{1} << 63) | random_();
    const u128 square = u128{root} * root;
    u64 significand = static_cast<u64>(square >> 64);
    if (!(significand >> 63)) significand = static_cast<u64>(square >> 63);
    significand += static_cast<u64>(Between(-1, 1));
    if (!(significand >> 63)) significand = u64{1} << 63;
    return MakeExtendedBits(false, static_cast<unsigned>(Between(1, 0x7FFE)), significand);
  }

  // A partner for a sum: the same magnitude with the other sign, or an
  // exponent a chosen distance away.
  ExtendedBits AddendFor(ExtendedBits a) {
    if (OneIn(8))
      return MakeExtendedBits(!a.Negative(), a.BiasedExponent(),
                              a.significand ^ (random_() & 0xFF));
    const int distances[] = {0, 1, 2, 62, 63, 64, 65, 66, 127, 128, 129};
    const int distance = distances[random_() % 11] * (OneIn(2) ? 1 : -1);
    const int exponent = static_cast<int>(a.BiasedExponent()) + distance;
    if (exponent < 1 || exponent > 0x7FFE) return Operand();
    return MakeExtendedBits(OneIn(2), static_cast<unsigned>(exponent), Significand());
  }

  // The operands of each operation as the comparison draws them.
  struct Pair {
    ExtendedBits a, b;
  };
  Pair ForMultiply() {
    const ExtendedBits a = Operand();
    return {a, OneIn(4) ? PartnerNear(a, false) : Operand()};
  }
  Pair ForDivide() {  // a the dividend
    const ExtendedBits b = Operand();
    const int pick = static_cast<int>(random_() % 4);
    const ExtendedBits a = pick == 0   ? ExactMultipleOf(b)
                           : pick == 1 ? PartnerNear(b, false)
                                       : Operand();
    return {a, b};
  }
  ExtendedBits ForSquareRoot() { return OneIn(2) ? NearSquare() : Operand(); }
  Pair ForAdd() {
    const ExtendedBits a = Operand();
    return {a, OneIn(2) ? AddendFor(a) : Operand()};
  }
  ExtendedBits ForRoundToWhole() {
    const ExtendedBits a = Operand();
    if (!OneIn(2)) return a;
    // Halves and their neighbours around whole numbers up to 2^64.
    return MakeExtendedBits(OneIn(2), static_cast<unsigned>(kExtendedBias + Between(-2, 64)),
                            Significand());
  }

private:
  std::mt19937_64 random_;
};

}  // namespace lagoral::test
