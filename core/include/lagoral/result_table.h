#pragma once
// The 28 results in the order the calculation writes them, one row each: its
// name (the result box it fills) and its formula. The run computes from this
// table; the words that describe each result are the window's
// (lagoral/layout/result_words.h).

#include <array>
#include <cstddef>
#include <string_view>

#include "lagoral/extended.h"

namespace lagoral {

// What every formula starts from: the stored dimensions widened exactly (cm),
// and the two subexpressions that recur, each computed once by its own steps
// so that it has the same value in every result:
//   A = L × W, the water surface (cm²);
//   V = ((L × W) × H) × r1000, the water volume (litres).
struct TankFigures {
  Extended L, W, H, A, V;
};

// A, then V, under the environment.
TankFigures FiguresOf(Extended L, Extended W, Extended H);

// One result's value; the grouping of every product is part of the result.
using Formula = Extended (*)(const TankFigures&);

struct ResultDescription {
  std::string_view name;  // the result box, "edtresul1" .. "edtresul29" (no 18)
  Formula formula;
};

inline constexpr std::size_t kResultCount = 28;

extern const std::array<ResultDescription, kResultCount> kResults;

}  // namespace lagoral
