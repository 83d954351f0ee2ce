#pragma once
// The arithmetic environment of the calculation: every product, quotient and
// square root is one extended operation rounded to a 64-bit significand, to
// nearest, ties to even. Invalid operation, division by zero and overflow raise
// EInvalidOp, EZeroDivide and EOverflow at the step that causes them, before its
// result can be used; denormal operands, underflow and inexact results are silent.
//
// On the x87 an unmasked fault would only arrive as a signal at the next
// floating-point instruction, which cannot become a C++ exception safely. So
// the unit runs with every fault masked and each operation checks itself
// before its result can be used. With the faults masked, an invalid operation
// gives a NaN and a division by zero or an overflow an infinity, while a
// finite result means the step did not fault; so a step whose result is
// finite goes on at once. A non-finite result from finite operands tells its
// fault by itself (a NaN: invalid; an infinity: division by zero when the
// divisor is zero, else overflow), whatever flags other code left standing;
// only with non-finite operands, which the calculation never has, are the
// unit's flags read. Reading them would stall the unit at every step. Each
// operation is one asm statement, so the compiler can neither fold, move nor
// merge the steps.

#include <cstdint>

#include "lagoral/extended.h"

namespace lagoral {

// The environment as an x87 control word would be 0x1332: invalid, zero-divide
// and overflow raising, 64-bit precision, round to nearest. The unit actually
// runs with the same precision and rounding and every condition silent, the
// faults being raised in software.
inline constexpr std::uint16_t kSilentControlWord = 0x133F;

// Discards every value the unit holds, clears its fault flags and loads the
// environment. Called at start-up and after every fault that was raised.
void InitArithmetic();

// Clears the unit's fault flags.
void ClearArithmeticFlags();

// The unit's current control word (for tests and for code that saves it).
std::uint16_t ReadControlWord();

// The unit's current status word.
inline std::uint16_t ReadStatusWord() {
  std::uint16_t sw;
  asm volatile("fnstsw %%ax" : "=a"(sw));
  return sw;
}

namespace detail {
inline constexpr std::uint16_t kInvalidFlag = 0x01;
inline constexpr std::uint16_t kZeroDivideFlag = 0x04;
inline constexpr std::uint16_t kOverflowFlag = 0x08;
inline constexpr std::uint16_t kRaisingFlags = kInvalidFlag | kZeroDivideFlag | kOverflowFlag;

inline bool Finite(Extended x) {
  constexpr Extended kLargest = MakeExtended(false, 0x7FFE, ~std::uint64_t{0});
  return __builtin_islessequal(__builtin_fabsl(x), kLargest);
}

// The slow paths of a step whose result is not finite: raise its error (after
// resetting the environment), or return the result when the step did not
// fault. The divisor is given for quotients; for square roots it is 1.
[[noreturn]] void RaiseArithmeticFault(std::uint16_t statusWord);
Extended NonFiniteResult(Extended result, Extended a, Extended b, bool quotient);
}  // namespace detail

// a × b under the environment.
inline Extended Mul(Extended a, Extended b) {
  Extended r;
  asm volatile("fmulp %%st, %%st(1)" : "=t"(r) : "0"(a), "u"(b) : "st(1)");
  if (detail::Finite(r)) [[likely]]
    return r;
  return detail::NonFiniteResult(r, a, b, false);
}

// a ÷ b under the environment (a is the dividend).
inline Extended Div(Extended a, Extended b) {
  Extended r;
  // st(0) = b, st(1) = a. GNU as spells Intel's "fdivp st(1), st(0)"
  // (st(1) = st(1) / st(0), then pop) as "fdivrp %st, %st(1)".
  asm volatile("fdivrp %%st, %%st(1)" : "=t"(r) : "0"(b), "u"(a) : "st(1)");
  if (detail::Finite(r)) [[likely]]
    return r;
  return detail::NonFiniteResult(r, a, b, true);
}

// √a under the environment (√-0 is -0; a negative operand is invalid).
inline Extended Sqrt(Extended a) {
  Extended r;
  asm volatile("fsqrt" : "=t"(r) : "0"(a));
  if (detail::Finite(r)) [[likely]]
    return r;
  return detail::NonFiniteResult(r, a, 1.0L, false);
}

}  // namespace lagoral
