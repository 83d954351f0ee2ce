#pragma once
// The 28 results in the order the calculation writes them, one row each:
// the result box it fills, its formula, and where it stands in the window's
// own words (section, group heading, row label, its part of a row shared by
// two boxes) and its unit. The run computes from this table and every front
// end describes the results from it.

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
  std::string_view section;  // "" or the turtle column's heading
  std::string_view group;    // the group heading, as the window shows it
  std::string_view row;      // the row label, or "" where the row has none
  std::string_view part;     // which box of a row of two, or ""
  std::string_view unit;     // the unit beside the box, or ""
};

inline constexpr std::size_t kResultCount = 28;

extern const std::array<ResultDescription, kResultCount> kResults;

// The description of the result box called name, if there is one.
const ResultDescription* FindResult(std::string_view name);

// Strips the trailing " :" and blanks that the window's headings carry, for
// texts built from several of these words.
std::string_view PlainWords(std::string_view text);

}  // namespace lagoral
