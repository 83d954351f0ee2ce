#include "lagoral/arithmetic.h"

#include "lagoral/errors.h"

namespace lagoral {

void InitArithmetic() {
  const std::uint16_t cw = kSilentControlWord;
  asm volatile("fninit\n\tfldcw %0" : : "m"(cw));
}

void ClearArithmeticFlags() { asm volatile("fnclex"); }

std::uint16_t ReadControlWord() {
  std::uint16_t cw;
  asm volatile("fnstcw %0" : "=m"(cw));
  return cw;
}

namespace detail {

void RaiseArithmeticFault(std::uint16_t statusWord) {
  // The unit's values and flags are discarded before the error exists, so the
  // next calculation starts from the environment.
  InitArithmetic();
  if (statusWord & kInvalidFlag) throw EInvalidOp();
  if (statusWord & kZeroDivideFlag) throw EZeroDivide();
  throw EOverflow();
}

Extended NonFiniteResult(Extended result, Extended a, Extended b, bool quotient) {
  if (Finite(a) && Finite(b)) {
    // The step itself faulted, and its result says how.
    if (result != result) RaiseArithmeticFault(kInvalidFlag);
    if (quotient && b == 0) RaiseArithmeticFault(kZeroDivideFlag);
    RaiseArithmeticFault(kOverflowFlag);
  }
  // An infinite or NaN operand: the step faulted only if the unit says so.
  const std::uint16_t statusWord = ReadStatusWord();
  if (statusWord & kRaisingFlags) RaiseArithmeticFault(statusWord);
  return result;
}

}  // namespace detail
}  // namespace lagoral
