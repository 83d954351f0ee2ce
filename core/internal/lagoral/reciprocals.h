#pragma once
// The fixed fractions of the formulas: each the extended nearest to 1/n (ties
// to even). The formulas multiply by these; they never divide by n.

#include "lagoral/extended.h"

namespace lagoral::reciprocal {

inline constexpr Extended r1000 = MakeExtended(false, 0x3FF5, 0x83126E978D4FDF3B);
inline constexpr Extended r30 = MakeExtended(false, 0x3FFA, 0x8888888888888889);
inline constexpr Extended r10 = MakeExtended(false, 0x3FFB, 0xCCCCCCCCCCCCCCCD);
inline constexpr Extended r100 = MakeExtended(false, 0x3FF8, 0xA3D70A3D70A3D70A);
inline constexpr Extended r50 = MakeExtended(false, 0x3FF9, 0xA3D70A3D70A3D70A);
inline constexpr Extended r3 = MakeExtended(false, 0x3FFD, 0xAAAAAAAAAAAAAAAB);
inline constexpr Extended r800 = MakeExtended(false, 0x3FF5, 0xA3D70A3D70A3D70A);
inline constexpr Extended r1800 = MakeExtended(false, 0x3FF4, 0x91A2B3C4D5E6F809);
inline constexpr Extended r4500 = MakeExtended(false, 0x3FF2, 0xE90452D489718CDB);

}  // namespace lagoral::reciprocal
