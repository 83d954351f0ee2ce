#pragma once
// Extended arithmetic in integer code, on the fields of the values: the same
// results as the x87 unit under the environment (64-bit significand, to
// nearest, ties to even, gradual underflow), and the fault each step would
// raise there. Nothing here keeps state, so it needs no setting and leaves
// no flags.

#include <cstdint>

#include "lagoral/extended_bits.h"
#include "wide_integer.h"

namespace lagoral::soft {

enum class Fault : std::uint8_t { kNone, kInvalid, kZeroDivide, kOverflow };

// The rounded result and the fault, if any. A fault's result is what the
// unit gives with the condition masked: the default NaN for an invalid
// operation, an infinity for a division by zero or an overflow.
struct Result {
  ExtendedBits value;
  Fault fault;
};

Result SquareRoot(ExtendedBits a);
Result Add(ExtendedBits a, ExtendedBits b);

// Every case of a product, a quotient and the rounding to a whole number;
// Multiply, Divide and RoundToWhole below do the common case in line first.
Result MultiplyInFull(ExtendedBits a, ExtendedBits b);
Result DivideInFull(ExtendedBits a, ExtendedBits b);
std::int64_t RoundToWholeInFull(ExtendedBits a);

namespace in_line {

inline bool Normal(ExtendedBits x) {
  return x.BiasedExponent() - 1u < 0x7FFEu && (x.significand >> 63) != 0;
}

// hi × 2^(biased - 16383 - 63), with lo and sticky the bits below hi, rounded
// to nearest, ties to even, into r; false when the result is not normal.
inline bool RoundNormal(bool negative, int biased, std::uint64_t hi, std::uint64_t lo, bool sticky,
                        ExtendedBits& r) {
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  if (lo > kHalf || (lo == kHalf && (sticky || (hi & 1)))) {
    if (++hi == 0) {
      hi = kHalf;
      ++biased;
    }
  }
  if (biased < 1 || biased > 0x7FFE) return false;
  r = MakeExtendedBits(negative, static_cast<unsigned>(biased), hi);
  return true;
}

}  // namespace in_line

// The common case (normal operands, normal result) in line.
inline Result Multiply(ExtendedBits a, ExtendedBits b) {
  using namespace in_line;
  if (Normal(a) && Normal(b)) [[likely]] {
    const wide::Halves p = wide::Multiply(a.significand, b.significand);  // 2^126 to below 2^128
    int biased = static_cast<int>(a.BiasedExponent() + b.BiasedExponent()) - kExtendedBias;
    std::uint64_t high = p.high, low = p.low;
    if (high >> 63) {
      ++biased;
    } else {
      high = (high << 1) | (low >> 63);
      low <<= 1;
    }
    Result r{{}, Fault::kNone};
    if (RoundNormal(a.Negative() != b.Negative(), biased, high, low, false, r.value)) [[likely]]
      return r;
  }
  return MultiplyInFull(a, b);
}

// a ÷ b, a the dividend.
inline Result Divide(ExtendedBits a, ExtendedBits b) {
  using namespace in_line;
  if (Normal(a) && Normal(b)) [[likely]] {
    const std::uint64_t x = a.significand, y = b.significand;
    int biased =
        static_cast<int>(a.BiasedExponent()) - static_cast<int>(b.BiasedExponent()) + kExtendedBias;
    // 65 quotient bits: the significand and the bit to round on.
    std::uint64_t significand, roundBit, rest;
    if (x >= y) {  // the first bit is 1 (x < 2y), the other 64 come from x - y
      const wide::QuotientAndRemainder q = wide::DivideByNormalised(x - y, 0, y);
      significand = (std::uint64_t{1} << 63) | (q.quotient >> 1);
      roundBit = q.quotient & 1;
      rest = q.remainder;
    } else {  // 64 bits from x, then one more
      const wide::QuotientAndRemainder q = wide::DivideByNormalised(x, 0, y);
      significand = q.quotient;
      // Twice the remainder, whose 65th bit would be lost: it is below 2y.
      const bool carried = (q.remainder >> 63) != 0;
      rest = q.remainder << 1;
      roundBit = carried || rest >= y;
      if (roundBit) rest -= y;
      --biased;
    }
    Result r{{}, Fault::kNone};
    if (RoundNormal(a.Negative() != b.Negative(), biased, significand, roundBit << 63, rest != 0,
                    r.value)) [[likely]]
      return r;
  }
  return DivideInFull(a, b);
}

// Rounded to a whole number, ties to even; -2^63 when out of range or not a
// number, as the unit's store of an integer gives.
inline std::int64_t RoundToWhole(ExtendedBits a) {
  const int exponent = static_cast<int>(a.BiasedExponent()) - kExtendedBias;
  if (exponent < 0 || exponent > 62 || (a.significand >> 63) == 0) return RoundToWholeInFull(a);
  const int fractionBits = 63 - exponent;  // 1 to 63
  std::uint64_t whole = a.significand >> fractionBits;
  const std::uint64_t fraction = a.significand << (64 - fractionBits);
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  // Only just below 2^63 does this reach 2^63, which reads as -2^63: out of
  // range for a positive value, as the unit says, and exact for a negative one.
  if (fraction > kHalf || (fraction == kHalf && (whole & 1))) ++whole;
  return static_cast<std::int64_t>(a.Negative() ? 0 - whole : whole);
}

}  // namespace lagoral::soft
