#pragma once
// The x87 back-end of the arithmetic layer.
//
// An unmasked fault of the unit would only arrive as a signal at the next
// floating-point instruction, which cannot become a C++ exception safely. So
// the unit runs with every condition masked (silent) and each operation of the
// environment checks itself before its result can be used. A finite result
// means the step did not fault, so it goes on at once. A non-finite result
// from finite operands tells its fault by itself (a NaN: invalid; an
// infinity: division by zero when the divisor is zero, else overflow),
// whatever flags other code left standing; only with non-finite operands,
// which the calculation never has, are the unit's flags read. Reading them at
// every step would stall the unit. Each operation is one asm statement, so
// the compiler can neither fold, move nor merge the steps.

#include <cstdint>

namespace lagoral {

namespace x87 {

// The environment as a control word would be 0x1332: invalid, zero-divide and
// overflow raising, 64-bit precision, round to nearest. The unit runs with the
// same precision and rounding and every condition masked, the faults being
// raised by the operations themselves.
inline constexpr std::uint16_t kSilentControlWord = 0x133F;
// The meaningful control bits: masks, precision, rounding, infinity control.
// Reserved bit 6 reads as 1 on some processors whatever was loaded.
inline constexpr std::uint16_t kControlBits = 0x1F3F;

// Status word: the six condition flags; with the stack fault (6) and error
// summary (7) the flags that a clear removes.
inline constexpr std::uint16_t kInvalidFlag = 0x01;
inline constexpr std::uint16_t kZeroDivideFlag = 0x04;
inline constexpr std::uint16_t kOverflowFlag = 0x08;
inline constexpr std::uint16_t kConditionFlags = 0x3F;
inline constexpr std::uint16_t kFlagBits = 0x00FF;
inline constexpr std::uint16_t kFaultFlags = kInvalidFlag | kZeroDivideFlag | kOverflowFlag;

inline std::uint16_t ReadControlWord() {
  std::uint16_t cw;
  asm volatile("fnstcw %0" : "=m"(cw));
  return cw;
}
inline void LoadControlWord(std::uint16_t cw) { asm volatile("fldcw %0" : : "m"(cw)); }
inline std::uint16_t ReadStatusWord() {
  std::uint16_t sw;
  asm volatile("fnstsw %%ax" : "=a"(sw));
  return sw;
}
inline void ClearFlags() { asm volatile("fnclex"); }

inline bool Finite(Extended x) {
  constexpr Extended kLargest = MakeExtended(false, 0x7FFE, ~std::uint64_t{0});
  return __builtin_islessequal(__builtin_fabsl(x), kLargest);
}

// The slow path of a step whose result is not finite: raises its error
// (after putting the unit back into the environment), or returns the result
// when the step did not fault. The divisor is given for quotients; for
// square roots it is 1.
Extended NonFiniteResult(Extended result, Extended a, Extended b, bool quotient);

}  // namespace x87

inline Extended Mul(Extended a, Extended b) {
  Extended r;
  asm volatile("fmulp %%st, %%st(1)" : "=t"(r) : "0"(a), "u"(b) : "st(1)");
  if (x87::Finite(r)) [[likely]]
    return r;
  return x87::NonFiniteResult(r, a, b, false);
}

inline Extended Div(Extended a, Extended b) {
  Extended r;
  // st(0) = b, st(1) = a. GNU as spells Intel's "fdivp st(1), st(0)"
  // (st(1) = st(1) / st(0), then pop) as "fdivrp %st, %st(1)".
  asm volatile("fdivrp %%st, %%st(1)" : "=t"(r) : "0"(b), "u"(a) : "st(1)");
  if (x87::Finite(r)) [[likely]]
    return r;
  return x87::NonFiniteResult(r, a, b, true);
}

inline Extended Sqrt(Extended a) {
  Extended r;
  asm volatile("fsqrt" : "=t"(r) : "0"(a));
  if (x87::Finite(r)) [[likely]]
    return r;
  return x87::NonFiniteResult(r, a, 1.0L, false);
}

// The silent operations are the unit's own under the silent setting, which
// the calculation runs with and the SilentArithmetic scope loads.
inline Extended silent::Mul(Extended a, Extended b) { return a * b; }
inline Extended silent::Div(Extended a, Extended b) { return a / b; }
inline Extended silent::Add(Extended a, Extended b) { return a + b; }
inline Extended silent::Sqrt(Extended a) {
  Extended r;
  asm volatile("fsqrt" : "=t"(r) : "0"(a));
  return r;
}

inline std::int64_t RoundToWhole(Extended x) {
  // One store instruction does the rounding of "frndint" and the conversion.
  std::int64_t n;
  asm("fistpll %0" : "=m"(n) : "t"(x) : "st");
  return n;
}

class SilentArithmetic {
public:
  // Clearing the flags and loading the control word are slow, so each is done
  // only when the unit is not already in the wanted state.
  SilentArithmetic() : saved_(x87::ReadControlWord()) {
    if (x87::ReadStatusWord() & x87::kConditionFlags) x87::ClearFlags();
    if (!Silent(saved_)) x87::LoadControlWord(x87::kSilentControlWord);
  }
  ~SilentArithmetic() {
    if (x87::ReadStatusWord() & x87::kConditionFlags) x87::ClearFlags();
    if (!Silent(saved_)) x87::LoadControlWord(saved_);
  }
  SilentArithmetic(const SilentArithmetic&) = delete;
  SilentArithmetic& operator=(const SilentArithmetic&) = delete;

private:
  static bool Silent(std::uint16_t control) {
    return (control & x87::kControlBits) == x87::kSilentControlWord;
  }

  std::uint16_t saved_;
};

}  // namespace lagoral
