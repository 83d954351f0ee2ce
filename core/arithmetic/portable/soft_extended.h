#pragma once
// Extended arithmetic in integer code, on the fields of the values: the same
// results as the x87 unit under the environment (64-bit significand, to
// nearest, ties to even, gradual underflow), and the fault each step would
// raise there. Nothing here keeps state, so it needs no setting and leaves
// no flags.

#include <cstdint>

#include "lagoral/extended_bits.h"

namespace lagoral::soft {

enum class Fault : std::uint8_t { kNone, kInvalid, kZeroDivide, kOverflow };

// The rounded result and the fault, if any. A fault's result is what the
// unit gives with the condition masked: the default NaN for an invalid
// operation, an infinity for a division by zero or an overflow.
struct Result {
  ExtendedBits value;
  Fault fault;
};

Result Multiply(ExtendedBits a, ExtendedBits b);
Result Divide(ExtendedBits a, ExtendedBits b);  // a is the dividend
Result SquareRoot(ExtendedBits a);
Result Add(ExtendedBits a, ExtendedBits b);

// Rounded to a whole number, ties to even; -2^63 when out of range or not a
// number, as the unit's store of an integer gives.
std::int64_t RoundToWhole(ExtendedBits a);

}  // namespace lagoral::soft
