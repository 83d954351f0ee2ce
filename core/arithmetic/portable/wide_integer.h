#pragma once
// The two 128-bit steps of a product and a quotient of significands, on
// 64-bit halves. WebAssembly has no 128-bit integers: there the compiler
// makes every operation on unsigned __int128 (product, shift, quotient) a
// call into its run-time library, which costs more than the whole rest of a
// multiplication. These keep to 64-bit operations, which every target has.

#include <cstdint>

namespace lagoral::soft::wide {

struct Halves {
  std::uint64_t high, low;
};

// a × b from four products of 32-bit halves: what the compiler would have to
// do on a target without a 64 × 64 → 128 product, in line.
constexpr Halves MultiplyInHalves(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLow32 = 0xFFFF'FFFF;
  const std::uint64_t a0 = a & kLow32, a1 = a >> 32, b0 = b & kLow32, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  // The middle column with the carry out of the low one; below 3 × 2^32.
  const std::uint64_t middle = (p00 >> 32) + (p01 & kLow32) + (p10 & kLow32);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & kLow32)};
}

// a × b, in one instruction where the target multiplies into 128 bits.
constexpr Halves Multiply(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__) && !defined(__wasm__)
  const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
  return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
  return MultiplyInHalves(a, b);
#endif
}

struct QuotientAndRemainder {
  std::uint64_t quotient, remainder;
};

// (high × 2^64 + low) ÷ divisor for a divisor with its top bit set (every
// significand) and high below it, so that the quotient has 64 bits: Knuth's
// long division in two 32-bit digits, each estimated from the divisor's top
// half and corrected at most twice.
constexpr QuotientAndRemainder DivideByNormalised(std::uint64_t high, std::uint64_t low,
                                                  std::uint64_t divisor) {
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  const std::uint64_t d1 = divisor >> 32, d0 = divisor & (kBase - 1);
  const std::uint64_t n1 = low >> 32, n0 = low & (kBase - 1);
  // One 32-bit digit of the quotient of (top × 2^32 + next) by the divisor,
  // top below the divisor; top becomes the remainder.
  const auto digit = [&](std::uint64_t& top, std::uint64_t next) {
    std::uint64_t q = top / d1, r = top - q * d1;
    while (q >= kBase || q * d0 > ((r << 32) | next)) {
      --q;
      r += d1;
      if (r >= kBase) break;
    }
    top = (top << 32) + next - q * divisor;  // modulo 2^64: the true remainder fits
    return q;
  };
  std::uint64_t rest = high;
  const std::uint64_t q1 = digit(rest, n1);
  const std::uint64_t q0 = digit(rest, n0);
  return {(q1 << 32) | q0, rest};
}

}  // namespace lagoral::soft::wide
