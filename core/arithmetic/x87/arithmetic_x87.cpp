// The x87 back-end's out-of-line parts: the setting at start-up and the
// raising of a fault.

#include "lagoral/arithmetic.h"
#include "lagoral/errors.h"

namespace lagoral {

void InitArithmetic() {
  const std::uint16_t cw = x87::kSilentControlWord;
  asm volatile("fninit\n\tfldcw %0" : : "m"(cw));
}

namespace x87 {

namespace {

// The one raising point. The unit's values and flags are discarded before the
// error exists, so the next calculation starts from the environment.
[[noreturn]] void RaiseFault(std::uint16_t statusWord) {
  InitArithmetic();
  if (statusWord & kInvalidFlag) throw EInvalidOp();
  if (statusWord & kZeroDivideFlag) throw EZeroDivide();
  throw EOverflow();
}

}  // namespace

Extended NonFiniteResult(Extended result, Extended a, Extended b, bool quotient) {
  if (Finite(a) && Finite(b)) {
    // The step itself faulted, and its result says how.
    if (result != result) RaiseFault(kInvalidFlag);
    if (quotient && b == 0) RaiseFault(kZeroDivideFlag);
    RaiseFault(kOverflowFlag);
  }
  // An infinite or NaN operand: the step faulted only if the unit says so.
  const std::uint16_t statusWord = ReadStatusWord();
  if (statusWord & kFaultFlags) RaiseFault(statusWord);
  return result;
}

}  // namespace x87
}  // namespace lagoral
