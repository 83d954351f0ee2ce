#include "soft_extended.h"

#include <bit>
#include <cmath>
#include <utility>

namespace lagoral::soft {

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr unsigned kMaxBiased = 0x7FFF;
constexpr u64 kIntegerBit = u64{1} << 63;
constexpr u64 kQuietBit = u64{1} << 62;

constexpr ExtendedBits Pack(bool negative, unsigned biased, u64 significand) {
  return MakeExtendedBits(negative, biased, significand);
}
constexpr ExtendedBits Zero(bool negative) { return Pack(negative, 0, 0); }
constexpr ExtendedBits Infinity(bool negative) { return Pack(negative, kMaxBiased, kIntegerBit); }
// What the unit gives for an invalid operation: the "real indefinite".
constexpr Result kInvalid{Pack(true, kMaxBiased, kIntegerBit | kQuietBit), Fault::kInvalid};

enum class Kind { kZero, kFinite, kInfinity, kQuietNaN, kSignallingNaN, kUnsupported };

Kind KindOf(ExtendedBits x) {
  const unsigned biased = x.BiasedExponent();
  const bool integerBit = (x.significand & kIntegerBit) != 0;
  if (biased == kMaxBiased) {
    if (!integerBit) return Kind::kUnsupported;  // pseudo-infinity or pseudo-NaN
    if (x.significand == kIntegerBit) return Kind::kInfinity;
    return (x.significand & kQuietBit) ? Kind::kQuietNaN : Kind::kSignallingNaN;
  }
  if (biased == 0) return x.significand == 0 ? Kind::kZero : Kind::kFinite;  // denormals too
  return integerBit ? Kind::kFinite : Kind::kUnsupported;                    // an unnormal
}

bool IsNaN(Kind k) { return k == Kind::kQuietNaN || k == Kind::kSignallingNaN; }

// A finite non-zero value as significand × 2^(exponent - 63) with the
// significand's bit 63 set: denormals are normalised, so exponent may lie
// below the normal range.
struct Unpacked {
  bool negative;
  int exponent;
  u64 significand;
};

Unpacked Unpack(ExtendedBits x) {
  const unsigned biased = x.BiasedExponent();
  int exponent = (biased == 0 ? 1 : static_cast<int>(biased)) - kExtendedBias;
  u64 significand = x.significand;
  const int shift = std::countl_zero(significand);
  significand <<= shift;
  exponent -= shift;
  return {x.Negative(), exponent, significand};
}

// The NaN result of an operation with a NaN operand, as the unit chooses it:
// a quiet NaN before a signalling one, else the larger significand, quietened.
// A signalling NaN makes the operation invalid.
Result NaNResult(ExtendedBits a, Kind ka, ExtendedBits b, Kind kb) {
  const bool signalling = ka == Kind::kSignallingNaN || kb == Kind::kSignallingNaN;
  ExtendedBits chosen;
  if (!IsNaN(kb)) {
    chosen = a;
  } else if (!IsNaN(ka)) {
    chosen = b;
  } else if (ka != kb) {
    chosen = ka == Kind::kQuietNaN ? a : b;
  } else if (a.significand != b.significand) {
    chosen = a.significand > b.significand ? a : b;
  } else {
    chosen = a.Negative() ? b : a;  // equal significands: the positive one
  }
  chosen.significand |= kQuietBit;
  return {chosen, signalling ? Fault::kInvalid : Fault::kNone};
}

// Rounds m × 2^(exponent - 127), m's bit 127 set, with sticky standing for
// non-zero bits below m, to nearest, ties to even, with gradual underflow; an
// overflow gives an infinity and its fault.
Result Round(bool negative, int exponent, u128 m, bool sticky) {
  int biased = exponent + kExtendedBias;
  if (biased < 1) {  // a denormal or zero: fewer bits are kept
    const int shift = 1 - biased;
    if (shift >= 128) {
      sticky |= m != 0;
      m = 0;
    } else {
      sticky |= (m & ((u128{1} << shift) - 1)) != 0;
      m >>= shift;
    }
    biased = 0;
  }
  u64 kept = static_cast<u64>(m >> 64);
  const u64 below = static_cast<u64>(m);
  const bool half = (below >> 63) != 0;
  const bool rest = (below << 1) != 0 || sticky;
  if (half && (rest || (kept & 1))) {
    ++kept;
    if (kept == 0) {  // carried out of the significand
      kept = kIntegerBit;
      ++biased;
    } else if (biased == 0 &&
               (kept & kIntegerBit)) {  // a denormal rounded up to the smallest normal
      biased = 1;
    }
  }
  if (biased >= static_cast<int>(kMaxBiased)) return {Infinity(negative), Fault::kOverflow};
  return {Pack(negative, static_cast<unsigned>(biased), kept), Fault::kNone};
}

// The exact root of a 128-bit number, rounded down.
u64 WholeSquareRoot(u128 n) {
  const double estimate = std::sqrt(static_cast<double>(n));
  u128 r = estimate >= 0x1p64 ? ~u64{0} : static_cast<u64>(estimate);
  if (r == 0) r = 1;
  r = (r + n / r) / 2;  // one Newton step from a 53-bit estimate leaves at most one unit to correct
  if (r > ~u64{0}) r = ~u64{0};
  while (r * r > n) --r;
  while (r < ~u64{0} && (r + 1) * (r + 1) <= n) ++r;
  return static_cast<u64>(r);
}

}  // namespace

Result MultiplyInFull(ExtendedBits a, ExtendedBits b) {
  const Kind ka = KindOf(a), kb = KindOf(b);
  const bool negative = a.Negative() != b.Negative();
  if (ka == Kind::kUnsupported || kb == Kind::kUnsupported) return kInvalid;
  if (IsNaN(ka) || IsNaN(kb)) return NaNResult(a, ka, b, kb);
  if (ka == Kind::kInfinity || kb == Kind::kInfinity) {
    if (ka == Kind::kZero || kb == Kind::kZero) return kInvalid;
    return {Infinity(negative), Fault::kNone};
  }
  if (ka == Kind::kZero || kb == Kind::kZero) return {Zero(negative), Fault::kNone};
  const Unpacked x = Unpack(a), y = Unpack(b);
  u128 p = u128{x.significand} * y.significand;  // from 2^126 to below 2^128
  int exponent = x.exponent + y.exponent;
  if (p >> 127)
    ++exponent;
  else
    p <<= 1;
  return Round(negative, exponent, p, false);
}

Result DivideInFull(ExtendedBits a, ExtendedBits b) {
  const Kind ka = KindOf(a), kb = KindOf(b);
  const bool negative = a.Negative() != b.Negative();
  if (ka == Kind::kUnsupported || kb == Kind::kUnsupported) return kInvalid;
  if (IsNaN(ka) || IsNaN(kb)) return NaNResult(a, ka, b, kb);
  if (ka == Kind::kInfinity) {
    if (kb == Kind::kInfinity) return kInvalid;
    return {Infinity(negative), Fault::kNone};
  }
  if (kb == Kind::kInfinity) return {Zero(negative), Fault::kNone};
  if (kb == Kind::kZero) {
    if (ka == Kind::kZero) return kInvalid;
    return {Infinity(negative), Fault::kZeroDivide};
  }
  if (ka == Kind::kZero) return {Zero(negative), Fault::kNone};
  const Unpacked x = Unpack(a), y = Unpack(b);
  const u128 dividend = u128{x.significand} << 64;
  u128 q = dividend / y.significand;
  u128 r = dividend % y.significand;
  int exponent = x.exponent - y.exponent;
  if (x.significand < y.significand) {  // 64 quotient bits so far: one more
    r <<= 1;
    q <<= 1;
    if (r >= y.significand) {
      r -= y.significand;
      q |= 1;
    }
    --exponent;
  }
  // q now has 65 bits: the 64 of the significand and one to round on.
  return Round(negative, exponent, q << 63, r != 0);
}

Result SquareRoot(ExtendedBits a) {
  const Kind ka = KindOf(a);
  if (ka == Kind::kUnsupported) return kInvalid;
  if (IsNaN(ka)) return NaNResult(a, ka, a, Kind::kZero);
  if (ka == Kind::kZero) return {a, Fault::kNone};  // √-0 is -0
  if (a.Negative()) return kInvalid;
  if (ka == Kind::kInfinity) return {a, Fault::kNone};
  const Unpacked x = Unpack(a);
  // x = s × 2^t with t = exponent - 63. Shift s so that the power left over
  // is even and the root has 64 bits.
  const int t = x.exponent - 63;
  const int shift = (t & 1) ? 63 : 64;
  const u128 n = u128{x.significand} << shift;
  u64 root = WholeSquareRoot(n);
  int exponent = 63 + (t - shift) / 2;
  // The exact root is never a tie: it rounds up when above root + 1/2, that
  // is when n - root² > root.
  if (n - u128{root} * root > root) {
    ++root;
    if (root == 0) {
      root = kIntegerBit;
      ++exponent;
    }
  }
  return {Pack(false, static_cast<unsigned>(exponent + kExtendedBias), root), Fault::kNone};
}

Result Add(ExtendedBits a, ExtendedBits b) {
  const Kind ka = KindOf(a), kb = KindOf(b);
  if (ka == Kind::kUnsupported || kb == Kind::kUnsupported) return kInvalid;
  if (IsNaN(ka) || IsNaN(kb)) return NaNResult(a, ka, b, kb);
  if (ka == Kind::kInfinity || kb == Kind::kInfinity) {
    if (ka == kb && a.Negative() != b.Negative()) return kInvalid;  // ∞ - ∞
    return {ka == Kind::kInfinity ? a : b, Fault::kNone};
  }
  if (ka == Kind::kZero && kb == Kind::kZero)  // -0 only from -0 + -0
    return {Zero(a.Negative() && b.Negative()), Fault::kNone};
  if (ka == Kind::kZero) return {b, Fault::kNone};
  if (kb == Kind::kZero) return {a, Fault::kNone};

  Unpacked x = Unpack(a), y = Unpack(b);
  if (y.exponent > x.exponent || (y.exponent == x.exponent && y.significand > x.significand))
    std::swap(x, y);
  // |x| >= |y|. Both significands from bit 126, y shifted to x's exponent;
  // the bits shifted out only count as sticky, with 62 bits to spare below
  // the 64 kept.
  const int distance = x.exponent - y.exponent;
  const u128 mx = u128{x.significand} << 63;
  u128 my = u128{y.significand} << 63;
  bool sticky = false;
  if (distance >= 128) {
    sticky = my != 0;
    my = 0;
  } else if (distance > 0) {
    sticky = (my & ((u128{1} << distance) - 1)) != 0;
    my >>= distance;
  }
  u128 sum;
  if (x.negative == y.negative) {
    sum = mx + my;
  } else {
    // The shifted-out bits are subtracted too: take one unit more and keep
    // the sticky bit for the fraction of it that is given back.
    sum = mx - my - (sticky ? 1 : 0);
    if (sum == 0) return {Zero(false), Fault::kNone};  // exact cancellation gives +0
  }
  // sum × 2^(x.exponent - 126); normalise so that bit 127 leads.
  const int lead = 127 - std::countl_zero(static_cast<u64>(sum >> 64)) -
                   ((sum >> 64) == 0 ? std::countl_zero(static_cast<u64>(sum)) : 0);
  const int shift = 127 - lead;
  return Round(x.negative, x.exponent - 126 + lead, sum << shift, sticky);
}

std::int64_t RoundToWholeInFull(ExtendedBits a) {
  constexpr std::int64_t kIndefinite = INT64_MIN;
  const Kind ka = KindOf(a);
  if (ka == Kind::kZero) return 0;
  if (ka != Kind::kFinite) return kIndefinite;
  const Unpacked x = Unpack(a);
  if (x.exponent >= 64) return kIndefinite;
  u64 whole;
  if (x.exponent < -1) {  // below one half
    whole = 0;
  } else if (x.exponent == 63) {
    whole = x.significand;
  } else {
    const int fractionBits = 63 - x.exponent;  // 1 to 64
    whole = fractionBits == 64 ? 0 : x.significand >> fractionBits;
    const u64 fraction =
        fractionBits == 64 ? x.significand : x.significand & ((u64{1} << fractionBits) - 1);
    const u64 half = u64{1} << (fractionBits - 1);
    if (fraction > half || (fraction == half && (whole & 1))) ++whole;
  }
  if (x.negative)
    return whole > (u64{1} << 63) ? kIndefinite : static_cast<std::int64_t>(0 - whole);
  return whole >= (u64{1} << 63) ? kIndefinite : static_cast<std::int64_t>(whole);
}

}  // namespace lagoral::soft
