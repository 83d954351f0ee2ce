#pragma once
// The 28 results in the order the calculation writes them, one row each: its
// name (the result box it fills), its formula as a keeper reads it, the rule
// behind it in a keeper's words, and its computation, which is the formula's
// text compiled (formula.h). A factor is written once, in the formula, and
// the rule's words take their numbers from it. Where each result stands in
// the window, and its words there, are the window's
// (lagoral/layout/result_words.h).

#include <array>
#include <cstddef>
#include <string_view>

#include "lagoral/extended.h"

namespace lagoral {

// What every formula starts from: the stored dimensions widened exactly (cm),
// and the two figures that recur, each computed once by the steps of its
// formula (kSurfaceFormula, kVolumeFormula) so that it has the same value in
// every result:
//   A = L × W, the water surface (cm²);
//   V = ((L × W) × H) × r1000, the water volume (litres).
struct TankFigures {
  Extended L, W, H, A, V;
};

// A, then V, under the environment.
TankFigures FiguresOf(Extended L, Extended W, Extended H);

// One result's value; the grouping of every product is part of the result.
using Computation = Extended (*)(const TankFigures&);

struct ResultRow {
  std::string_view name;     // the result box, "edtresul1" .. "edtresul29" (no 18)
  std::string_view formula;  // over the tank's figures: "volume × 5"
  std::string_view rule;     // in a keeper's words, pt-BR: "o filtro faz passar 5 volumes ..."
  bool isCount;              // a number of things (cm of fish, catfish, plants, turtles)
  Computation compute;       // the formula, compiled
};

inline constexpr std::size_t kResultCount = 28;

extern const std::array<ResultRow, kResultCount> kResults;

// The row of the result called name, or nullptr.
const ResultRow* FindResult(std::string_view name);

}  // namespace lagoral
