#pragma once
// The arithmetic layer: every extended operation of the core goes through
// here, and only here is it known how. Two back-ends give the same bits and
// the same faults, chosen when the build is configured (LAGORAL_ARITHMETIC):
// "x87" runs the processor's floating-point unit, "portable" does the same
// in integer code on any processor.
//
// The words the core's comments use:
// - environment: the rule every operation of the calculation follows. The
//   exact result is rounded to a 64-bit significand, to nearest, ties to even,
//   over the full exponent range of extended; results below the normal range
//   become denormals or zero. An invalid operation, a division by zero and an
//   overflow are faults; a denormal operand, an underflow and an inexact
//   result are not.
// - fault: an invalid operation (0 ÷ 0, ∞ × 0, √ of a number below -0, a
//   signalling NaN operand), a division of a finite non-zero number by zero,
//   or a result beyond the largest finite extended. Under the environment a
//   fault raises EInvalidOp, EZeroDivide or EOverflow at the step that causes
//   it, before its result can be used, stored or written, and the next
//   calculation starts from the environment again.
// - silent: the same rounding with no fault raised; the result itself tells
//   what happened (a NaN for an invalid operation, an infinity for a division
//   by zero or an overflow). The number reader works silently and judges its
//   results itself, and nothing it does leaves a trace for its caller.

#include <cstdint>

#include "lagoral/extended.h"

namespace lagoral {

// Puts the arithmetic into the environment: discards every value and fault
// flag a unit holds and loads its setting. Called at start-up and after every
// fault raised.
void InitArithmetic();

// a × b, a ÷ b (a the dividend) and √a under the environment; √-0 is -0.
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);
Extended Sqrt(Extended a);

namespace silent {
// The same operations without faults, and the sum the reader needs.
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);
Extended Sqrt(Extended a);
Extended Add(Extended a, Extended b);
}  // namespace silent

// x rounded to a whole number, to nearest, ties to even; for |x| of 2^63 or
// more, and for infinities and NaNs, the x87's "integer indefinite" -2^63.
// Never a fault.
std::int64_t RoundToWhole(Extended x);

// SilentArithmetic: while one lives, the operations above are silent ones as
// far as the unit is concerned; on the way out it clears every fault flag
// and puts the caller's setting back.

}  // namespace lagoral

// The chosen back-end's definitions (some in line).
#include "lagoral/arithmetic_backend.h"
