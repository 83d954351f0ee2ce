#pragma once
// A result's formula worked with one tank's numbers, as lagoral-calc
// --explain, the manual pages and the web page show it: each step with the
// numbers written by the number writer, "72 × 5 = 360".

#include <string>
#include <string_view>
#include <vector>

#include "lagoral/calculation.h"
#include "lagoral/extended.h"
#include "lagoral/result_table.h"

namespace lagoral {

// Steps such as "72 × 5 = 360" (a formula without an operation gives one,
// "volume = 72"), each number written with DecimalMark; for a count, whole
// is WholeNumber of the result, else "".
struct WorkedRule {
  std::vector<std::string> steps;
  std::string whole;
};

// row's formula worked for the tank a run handed over
// (ResultWriter::TankStored): the surface and the volume are the tank's own,
// each step one operation under the environment, in the order the steps are
// worked, ÷ n a multiplication by ReciprocalOf(n). Raises the core's errors
// (EZeroDivide for a width of 0 in "÷ largura").
WorkedRule WorkRule(const ResultRow& row, const TankFigures& tank);

// Whether row's steps show a dimension the run did not store as it read it
// (StoredTank::asRead): 35,2 typed shows as 35,2000000000116, which the note
// layout::kStoredDimensionsNote explains. Only a formula that names the
// dimension shows it: "superfície ÷ 30" shows the surface alone.
bool ShowsDimensionNotAsRead(const ResultRow& row, const StoredTank& tank);

// The value of formula for tank, worked as WorkRule works it.
Extended EvaluateFormula(std::string_view formula, const TankFigures& tank);

// The whole number a keeper takes from a figure as written: the figure
// rounded down. "2,25" -> "2", "1" -> "1", "0,4" -> "0", "-2,5" -> "-3",
// "1,5E20" -> "1,5E20", "4E-5" -> "0". It is the written figure that is
// rounded, not the value behind it: 1,9999999999999999999 is written "2",
// and a keeper reading "2" counts 2.
std::string WholeNumber(std::string_view figure);

}  // namespace lagoral
