#pragma once
// A result's rule (result_rules.h) worked with one tank's numbers by the
// core's own arithmetic and number writer. Its own library,
// lagoral_worked_rules: here the layout's words meet the calculation, and the
// layout itself needs nothing of the core.

#include <string_view>

#include "lagoral/extended.h"
#include "lagoral/layout/result_rules.h"
#include "lagoral/result_table.h"

namespace lagoral::layout {

// The value of formula for the tank L × W × H (cm), each step one operation
// under the environment, in the order the steps are worked: × and ÷ by a
// figure are Mul and Div, ÷ n is Mul by the extended nearest to 1/n.
// surface and volume are worked by their own formulas (FigureFormula).
// Raises the core's errors (EZeroDivide for a width of 0 in "÷ largura").
Extended EvaluateFormula(std::string_view formula, Extended L, Extended W, Extended H);

// rule worked for the tank, its numbers written with DecimalMark. A
// ResultWriter explains the results it is given with the tank the run hands
// it (ResultWriter::TankStored).
WorkedRule WorkRule(const ResultRule& rule, const TankFigures& tank);

}  // namespace lagoral::layout
