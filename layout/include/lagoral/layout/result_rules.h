#pragma once
// How each result is computed, in a keeper's words: the rule ("5 volumes do
// aquário por hora") and the formula over the tank's figures ("volume × 5"),
// once, beside the result's words (result_words.h). lagoral-calc --explain,
// the manual pages, the README and the web page all read them from here; the
// tests hold every formula against the core's, so that a formula changed
// without its words fails.
//
// A formula is written with the words of the tank's figures (comprimento,
// largura, altura, superfície, volume), whole numbers, "×", "÷", "√" and
// parentheses; × and ÷ group from the left. Dividing by a whole number n is
// the core's multiplication by the extended nearest to 1/n.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lagoral::layout {

struct ResultRule {
  std::string_view box;      // the result's name, which is its edit box's: "edtresul5"
  std::string_view rule;     // in a keeper's words, pt-BR: "5 volumes do aquário por hora"
  std::string_view formula;  // over the tank's figures: "volume × 5"
  bool count;                // a number of things (cm of fish, catfish, plants, turtles)
};

// One row per result box, in the order the calculation writes the results.
std::span<const ResultRule> Form1ResultRules();

// The rule of the result called box, or nullptr.
const ResultRule* FindResultRule(std::string_view box);

// The words that introduce each part of a result's explanation, wherever it
// is shown (lagoral-calc --explain, the web page): "Regra: ...",
// "Fórmula: ...", "Conta: ...", and for a count
// "Na prática: 2 (arredondado para baixo)".
struct ExplanationWords {
  std::string_view rule, formula, steps, whole, wholeAfter;
};
inline constexpr ExplanationWords kExplanationWords{
    "Regra: ", "Fórmula: ", "Conta: ", "Na prática: ", " (arredondado para baixo)"};

// The figures a formula starts from.
enum class TankFigure : std::uint8_t { kLength, kWidth, kHeight, kSurface, kVolume };

// The figure's word in a formula ("comprimento").
std::string_view FigureWord(TankFigure figure);

// How the surface and the volume come from the three dimensions, in the
// same words: "comprimento × largura", "comprimento × largura × altura ÷ 1000".
std::string_view FigureFormula(TankFigure figure);

// A formula taken apart into steps of one operation each, in the order they
// are worked: "volume × 30 ÷ 100" is volume × 30, then (that) ÷ 100.
enum class Operation : std::uint8_t { kTimes, kDividedBy, kSquareRoot };

struct FormulaTerm {
  enum class Kind : std::uint8_t { kFigure, kNumber, kStep };
  Kind kind = Kind::kNumber;
  std::uint32_t value = 0;  // a TankFigure, a whole number, or an earlier step's index
};

struct FormulaStep {
  Operation operation = Operation::kTimes;
  FormulaTerm left;
  FormulaTerm right;  // unused by kSquareRoot
};

inline constexpr std::size_t kMaxFormulaSteps = 8;

struct FormulaSteps {
  bool valid = false;
  std::array<FormulaStep, kMaxFormulaSteps> steps{};
  std::size_t count = 0;
  FormulaTerm result;  // the last step, or the one term of a formula without any ("volume")
};

// The steps of formula; valid is false for text that is not a formula of
// the grammar above.
FormulaSteps ParseFormula(std::string_view formula);

// The whole number a keeper takes from a figure as written: the figure
// rounded down. "2,25" -> "2", "1" -> "1", "0,4" -> "0", "-2,5" -> "-3",
// "1,5E20" -> "1,5E20", "4E-5" -> "0". It is the written figure that is
// rounded, not the value behind it: 1,9999999999999999999 is written "2",
// and a keeper reading "2" counts 2.
std::string WholeNumber(std::string_view figure);

// A rule worked with one tank's numbers, every number written by the core's
// number writer: steps such as "72 × 5 = 360" (a formula without an
// operation gives one, "volume = 72"); for a count, whole is WholeNumber of
// the result, else "".
struct WorkedRule {
  const ResultRule* rule = nullptr;
  std::vector<std::string> steps;
  std::string whole;
};

}  // namespace lagoral::layout
