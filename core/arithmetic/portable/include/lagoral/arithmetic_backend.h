#pragma once
// The portable back-end of the arithmetic layer: the integer code of
// soft_extended.h, whose common cases are in line. It has no unit, no setting
// and no flags, so being silent is the operations' own choice and the scope
// has nothing to do.

#include <cstdint>

#include "soft_extended.h"

namespace lagoral {

namespace portable {
// The one raising point.
[[noreturn]] void Raise(soft::Fault fault);
}  // namespace portable

[[gnu::always_inline]] inline Extended Mul(Extended a, Extended b) {
  const soft::Result r = soft::Multiply(a.Bits(), b.Bits());
  if (r.fault != soft::Fault::kNone) [[unlikely]]
    portable::Raise(r.fault);
  return Extended(r.value);
}

[[gnu::always_inline]] inline Extended Div(Extended a, Extended b) {
  const soft::Result r = soft::Divide(a.Bits(), b.Bits());
  if (r.fault != soft::Fault::kNone) [[unlikely]]
    portable::Raise(r.fault);
  return Extended(r.value);
}

[[gnu::always_inline]] inline Extended silent::Mul(Extended a, Extended b) {
  return Extended(soft::Multiply(a.Bits(), b.Bits()).value);
}
[[gnu::always_inline]] inline Extended silent::Div(Extended a, Extended b) {
  return Extended(soft::Divide(a.Bits(), b.Bits()).value);
}

inline std::int64_t RoundToWhole(Extended x) { return soft::RoundToWhole(x.Bits()); }

class SilentArithmetic {
public:
  SilentArithmetic() = default;
  SilentArithmetic(const SilentArithmetic&) = delete;
  SilentArithmetic& operator=(const SilentArithmetic&) = delete;
};

}  // namespace lagoral
