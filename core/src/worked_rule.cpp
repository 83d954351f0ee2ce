#include "lagoral/worked_rule.h"

#include <array>
#include <string>
#include <vector>

#include "lagoral/arithmetic.h"
#include "lagoral/formula.h"
#include "lagoral/number_text.h"

namespace lagoral {
namespace {

struct Worked {
  Extended value;
  std::vector<std::string> steps;
};

// Works steps over the tank's figures; writes each step's text when asked to.
Worked Work(const FormulaSteps& formula, const TankFigures& tank, bool write) {
  const std::array<Extended, 5> figures{tank.L, tank.W, tank.H, tank.A, tank.V};
  std::array<Extended, kMaxFormulaSteps> values{};
  const auto valueOf = [&](FormulaTerm term) {
    switch (term.kind) {
      case FormulaTerm::Kind::kFigure: return figures[term.value];
      case FormulaTerm::Kind::kNumber: return WholeExtended(term.value);
      case FormulaTerm::Kind::kStep: break;
    }
    return values[term.value];
  };
  Worked worked{valueOf(formula.result), {}};
  if (formula.stepCount == 0 && write) {
    const std::string_view word = formula.result.kind == FormulaTerm::Kind::kFigure
                                      ? FigureWord(static_cast<TankFigure>(formula.result.value))
                                      : std::string_view{};
    worked.steps.push_back(std::string(word).append(" = ").append(FormatNumber(worked.value)));
  }
  for (std::size_t i = 0; i < formula.stepCount; ++i) {
    const FormulaStep& step = formula.steps[i];
    const Extended a = valueOf(step.left), b = valueOf(step.right);
    std::string_view sign;
    switch (step.operation) {
      case Operation::kTimes:
        values[i] = Mul(a, b);
        sign = " × ";
        break;
      case Operation::kDividedBy:
        // Never a division by a whole number: a multiplication by the
        // extended nearest to its reciprocal.
        values[i] = step.right.kind == FormulaTerm::Kind::kNumber
                        ? Mul(a, ReciprocalOf(step.right.value))
                        : Div(a, b);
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
  if (formula.stepCount > 0) worked.value = values[formula.stepCount - 1];
  return worked;
}

}  // namespace

Extended EvaluateFormula(std::string_view formula, const TankFigures& tank) {
  return Work(ReadFormula(formula), tank, false).value;
}

WorkedRule WorkRule(const ResultRow& row, const TankFigures& tank) {
  Worked worked = Work(ReadFormula(row.formula), tank, true);
  WorkedRule out{std::move(worked.steps), {}};
  if (row.isCount) out.whole = WholeNumber(FormatNumber(worked.value));
  return out;
}

bool ShowsDimensionNotAsRead(const ResultRow& row, const StoredTank& tank) {
  const FormulaSteps formula = ReadFormula(row.formula);
  // Every term of a step is written in it; a formula without a step shows
  // its one term.
  const auto notAsRead = [&](FormulaTerm term) {
    return term.kind == FormulaTerm::Kind::kFigure && term.value < tank.asRead.size() &&
           !tank.asRead[term.value];
  };
  if (formula.stepCount == 0) return notAsRead(formula.result);
  for (std::size_t i = 0; i < formula.stepCount; ++i) {
    const FormulaStep& step = formula.steps[i];
    if (notAsRead(step.left)) return true;
    if (step.operation != Operation::kSquareRoot && notAsRead(step.right)) return true;
  }
  return false;
}

std::string WholeNumber(std::string_view figure) {
  // The number writer's forms: [-]digits[MARK digits], or [-]D[MARK digits]E[-]digits
  // with an exponent above 14 (a whole number) or below -4 (less than 1).
  const bool negative = figure.starts_with('-');
  const std::size_t e = figure.find('E');
  if (e != std::string_view::npos) {
    if (e + 1 >= figure.size() || figure[e + 1] != '-') return std::string(figure);
    return negative ? "-1" : "0";
  }
  const std::size_t start = negative ? 1 : 0;
  std::size_t end = start;
  while (end < figure.size() && figure[end] >= '0' && figure[end] <= '9') ++end;
  std::string digits(figure.substr(start, end - start));
  // The writer ends a fraction on a digit other than 0: anything after the
  // digits is one, and takes a negative figure one further from zero
  // (-2,5 -> -3, -99,5 -> -100, -0,4 -> -1).
  if (negative && end < figure.size()) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i > 0)
      ++digits[i - 1];
    else
      digits.insert(digits.begin(), '1');
  }
  std::string whole;
  if (negative && digits != "0") whole.push_back('-');
  return whole.append(digits);
}

}  // namespace lagoral
