// The portable back-end's entry points: the integer arithmetic of
// soft_extended.cpp, raising its faults under the environment.

#include <cmath>

#include "lagoral/arithmetic.h"
#include "lagoral/errors.h"
#include "soft_extended.h"

namespace lagoral {

void portable::Raise(soft::Fault fault) {
  switch (fault) {
    case soft::Fault::kInvalid: throw EInvalidOp();
    case soft::Fault::kZeroDivide: throw EZeroDivide();
    case soft::Fault::kOverflow: throw EOverflow();
    case soft::Fault::kNone: break;
  }
  throw EInvalidOp();  // not reached: only faults are raised
}

namespace {

Extended Raising(soft::Result r) {
  if (r.fault != soft::Fault::kNone) portable::Raise(r.fault);
  return Extended(r.value);
}

}  // namespace

// There is no unit to set up: every operation starts from its operands alone.
void InitArithmetic() {}

Extended Sqrt(Extended a) { return Raising(soft::SquareRoot(BitsOf(a))); }
Extended silent::Sqrt(Extended a) { return Extended(soft::SquareRoot(BitsOf(a)).value); }
Extended silent::Add(Extended a, Extended b) {
  return Extended(soft::Add(BitsOf(a), BitsOf(b)).value);
}

// Literals of tests and tools. Scaling by powers of two is exact in any
// binary long double, so only the final rounding of the significand to 64
// bits can change the value, and it rounds to nearest, ties to even.
Extended::Extended(long double value) {
  const bool negative = std::signbit(value);
  if (std::isnan(value)) {
    *this = MakeExtended(negative, 0x7FFF, 0xC000000000000000);
    return;
  }
  if (std::isinf(value)) {
    *this = MakeExtended(negative, 0x7FFF, std::uint64_t{1} << 63);
    return;
  }
  if (value == 0) {
    *this = MakeExtended(negative, 0, 0);
    return;
  }
  const long double magnitude = std::fabs(value);
  int exponent = std::ilogb(magnitude);                            // 2^exponent <= magnitude
  if (exponent < 1 - kExtendedBias) exponent = 1 - kExtendedBias;  // a denormal of extended
  long double scaled = std::nearbyint(std::ldexp(magnitude, 63 - exponent));
  if (scaled >= 0x1p64L) {  // rounded up to the next power of two
    ++exponent;
    scaled = 0x1p63L;
  }
  if (exponent > 0x7FFE - kExtendedBias) {
    *this = MakeExtended(negative, 0x7FFF, std::uint64_t{1} << 63);
    return;
  }
  const auto significand = static_cast<std::uint64_t>(scaled);
  const unsigned biased = (significand >> 63) ? static_cast<unsigned>(exponent + kExtendedBias) : 0;
  *this = MakeExtended(negative, biased, significand);
}

Extended::operator long double() const {
  const ExtendedBits b = Bits();
  const unsigned biased = b.BiasedExponent();
  long double magnitude;
  if (biased == 0x7FFF) {
    magnitude = (b.significand << 1) == 0 ? HUGE_VALL : NAN;
  } else {
    const int exponent = (biased == 0 ? 1 : static_cast<int>(biased)) - kExtendedBias - 63;
    magnitude = std::ldexp(static_cast<long double>(b.significand), exponent);
  }
  return b.Negative() ? -magnitude : magnitude;
}

}  // namespace lagoral
