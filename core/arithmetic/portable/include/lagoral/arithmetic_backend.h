#pragma once
// The portable back-end of the arithmetic layer: the operations are integer
// code (arithmetic_portable.cpp, soft_extended.cpp), defined out of line. It
// has no unit, no setting and no flags, so being silent is the operations'
// own choice and the scope has nothing to do.

namespace lagoral {

class SilentArithmetic {
public:
  SilentArithmetic() = default;
  SilentArithmetic(const SilentArithmetic&) = delete;
  SilentArithmetic& operator=(const SilentArithmetic&) = delete;
};

}  // namespace lagoral
