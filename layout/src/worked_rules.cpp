/*
 * Evaluates tank formulas in extended arithmetic and, for display, writes out each step as text.
 * Every evaluation first derives the surface and volume from the three dimensions, then runs the
 * parsed formula over all five figures. One routine serves both uses, so the shown steps come from
 * the same operations as the plain result.
 */
#include "lagoral/layout/worked_rules.h"

#include <array>
#include <string>
#include <vector>

#include "lagoral/arithmetic.h"
#include "lagoral/number_text.h"

namespace lagoral::layout {
namespace {

struct Worked {
  Extended value;
  std::vector<std::string> steps;
};

using Figures = std::array<Extended, 5>;  // indexed by TankFigure

// Works steps over figures; writes each step's text when asked to.
Worked Work(const FormulaSteps& formula, const Figures& figures, bool write) {
  std::array<Extended, kMaxFormulaSteps> values{};
  const auto valueOf = [&](FormulaTerm term) {
    switch (term.kind) {
      case FormulaTerm::Kind::kFigure: return figures[term.value];
      case FormulaTerm::Kind::kNumber: return WholeExtended(term.value);
      case FormulaTerm::Kind::kStep: break;
    }
    return values[term.value];
  };
  // If the result is a step, this reads a placeholder that the end of the function replaces;
  // without steps it is already the answer.
  Worked worked{valueOf(formula.result), {}};
  if (formula.count == 0 && write) {
    const std::string_view word = formula.result.kind == FormulaTerm::Kind::kFigure
                                      ? FigureWord(static_cast<TankFigure>(formula.result.value))
                                      : std::string_view{};
    worked.steps.push_back(std::string(word).append(" = ").append(FormatNumber(worked.value)));
  }
  // Steps run in order, so a step may refer only to earlier ones; a later one would still read as
  // its initial value.
  for (std::size_t i = 0; i < formula.count; ++i) {
    const FormulaStep& step = formula.steps[i];
    // The right term is looked up even for a square root, so its index must be in range there too.
    const Extended a = valueOf(step.left), b = valueOf(step.right);
    std::string_view sign;
    switch (step.operation) {
      case Operation::kTimes:
        values[i] = Mul(a, b);
        sign = " × ";
        break;
      case Operation::kDividedBy:
        // The core never divides by a whole number: it multiplies by the
        // extended nearest to its reciprocal, which is 1 ÷ n rounded once.
        values[i] = step.right.kind == FormulaTerm::Kind::kNumber ? Mul(a, Div(WholeExtended(1), b))
                                                                  : Div(a, b);
        // The text shows a plain division even when the value came from the reciprocal.
        sign = " ÷ ";
        break;
      case Operation::kSquareRoot: values[i] = Sqrt(a); break;
    }
    if (write) {
      std::string text = step.operation == Operation::kSquareRoot
                             ? std::string("√").append(FormatNumber(a))
                             : FormatNumber(a).append(sign).append(FormatNumber(b));
      worked.steps.push_back(text.append(" = ").append(FormatNumber(values[i])));
    }
  }
  if (formula.count > 0) worked.value = values[formula.count - 1];
  return worked;
}

Figures TankFiguresOf(Extended L, Extended W, Extended H) {
  Figures figures{L, W, H, {}, {}};
  // From the dimensions alone, so the order does not matter.
  for (const TankFigure figure : {TankFigure::kSurface, TankFigure::kVolume}) {
    const std::size_t i = static_cast<std::size_t>(figure);
    // Each result goes into the slot its enumerator names, where later formulas look it up.
    figures[i] = Work(ParseFormula(FigureFormula(figure)), figures, false).value;
  }
  return figures;
}

}  // namespace

Extended EvaluateFormula(std::string_view formula, Extended L, Extended W, Extended H) {
  return Work(ParseFormula(formula), TankFiguresOf(L, W, H), false).value;
}

WorkedRule WorkRule(const ResultRule& rule, const TankFigures& tank) {
  Worked worked = Work(ParseFormula(rule.formula), TankFiguresOf(tank.L, tank.W, tank.H), true);
  // The result keeps a pointer to the rule, so the rule must outlive it.
  WorkedRule out{&rule, std::move(worked.steps), {}};
  // The whole count is taken from the formatted text, not the extended value, so it follows the
  // number the reader sees.
  if (rule.count) out.whole = WholeNumber(FormatNumber(worked.value));
  return out;
}

}  // namespace lagoral::layout
