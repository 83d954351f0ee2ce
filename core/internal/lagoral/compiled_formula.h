#pragma once
// A formula's text turned into the run's code while compiling: each step one
// call of the arithmetic layer, in the order the text gives, with the whole
// numbers and reciprocals as constants. Nothing of the text is left at run
// time, so a result computes as fast as if its steps were written out.

#include <cstddef>
#include <string_view>
#include <utility>

#include "lagoral/arithmetic.h"
#include "lagoral/formula.h"
#include "lagoral/result_table.h"

namespace lagoral::detail {

template <FormulaTerm term, std::size_t n>
Extended TermValue(const TankFigures& t, const std::array<Extended, n>& steps) {
  if constexpr (term.kind == FormulaTerm::Kind::kNumber) {
    static constexpr Extended kWhole = WholeExtended(term.value);
    return kWhole;
  } else if constexpr (term.kind == FormulaTerm::Kind::kStep) {
    return steps[term.value];
  } else if constexpr (term.value == static_cast<std::uint32_t>(TankFigure::kLength)) {
    return t.L;
  } else if constexpr (term.value == static_cast<std::uint32_t>(TankFigure::kWidth)) {
    return t.W;
  } else if constexpr (term.value == static_cast<std::uint32_t>(TankFigure::kHeight)) {
    return t.H;
  } else if constexpr (term.value == static_cast<std::uint32_t>(TankFigure::kSurface)) {
    return t.A;
  } else {
    return t.V;
  }
}

// surfaceKnown: t.A holds the surface, so the step comprimento × largura,
// which computed it, need not be done again.
template <FormulaStep step, bool surfaceKnown, std::size_t n>
Extended StepValue(const TankFigures& t, const std::array<Extended, n>& steps) {
  const Extended a = TermValue<step.left>(t, steps);
  if constexpr (step.operation == Operation::kSquareRoot) {
    return Sqrt(a);
  } else if constexpr (step.operation == Operation::kTimes) {
    // The surface is computed once, by this same step: it is taken, not redone.
    if constexpr (surfaceKnown && step.left.kind == FormulaTerm::Kind::kFigure &&
                  step.left.value == static_cast<std::uint32_t>(TankFigure::kLength) &&
                  step.right.kind == FormulaTerm::Kind::kFigure &&
                  step.right.value == static_cast<std::uint32_t>(TankFigure::kWidth)) {
      return t.A;
    } else {
      return Mul(a, TermValue<step.right>(t, steps));
    }
  } else if constexpr (step.right.kind == FormulaTerm::Kind::kNumber) {
    static constexpr Extended kReciprocal = ReciprocalOf(step.right.value);
    return Mul(a, kReciprocal);
  } else {
    return Div(a, TermValue<step.right>(t, steps));
  }
}

template <FormulaText formula>
inline constexpr FormulaSteps kStepsOf = [] {
  constexpr FormulaSteps steps = ReadFormula(formula.view());
  static_assert(steps.valid, "a result's formula does not read");
  return steps;
}();

// formula's steps worked for tank, one after the other.
template <FormulaText formula, bool surfaceKnown = true>
Extended ComputeSteps(const TankFigures& t) {
  std::array<Extended, kStepsOf<formula>.stepCount> values{};
  [&]<std::size_t... i>(std::index_sequence<i...>) {
    // The comma folds them in order: each step is done before the next.
    ((values[i] = StepValue<kStepsOf<formula>.steps[i], surfaceKnown>(t, values)), ...);
  }
  (std::make_index_sequence<kStepsOf<formula>.stepCount>{});
  return TermValue<kStepsOf<formula>.result>(t, values);
}

// The value of formula for tank. A formula that is the surface's or the
// volume's own is that figure, computed once for every result (FiguresOf).
template <FormulaText formula>
Extended Compute(const TankFigures& t) {
  if constexpr (formula.view() == kVolumeFormula.view()) {
    return t.V;
  } else if constexpr (formula.view() == kSurfaceFormula.view()) {
    return t.A;
  } else {
    return ComputeSteps<formula>(t);
  }
}

}  // namespace lagoral::detail
