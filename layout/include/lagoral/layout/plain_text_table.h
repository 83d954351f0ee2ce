#pragma once
// A tank's figures as plain text, for a person: lagoral-calc's output and the
// text the web page shares, from this one writer. A line for the tank, then
// each group under its heading, each result on a row: its words, wrapped to
// their column, then its figure (right-aligned) and unit, always in the same
// columns, in a terminal's fixed-width face. For 60 × 30 × 40:
//
//   Aquário: 60 × 30 × 40 cm (comprimento × largura × altura)
//
//   Dimensões, volume e superfície do aquário
//     Volume                                            72 litros
//     Superfície                                      1800 cm ²
//
//   Estimativa para povoamento de Peixes
//     Pela regra do 1 cm para cada 1
//       litro (peixes pequenos e médio)                 72 cm de Peixes
//   ...
//
// A second form, Lines, is for a message read in any face (a chat, a mail):
// the tank as a title, each group's heading on a line of its own, each figure
// on one line after its words, nothing lined up with blanks:
//
//   Aquário 60 × 30 × 40 cm
//
//   Dimensões, volume e superfície do aquário
//   Volume: 72 litros
//   Superfície: 1800 cm ²
//   ...
//
//   Aquecedor: 72 Watts
//
// (a group of one figure is one line, its heading its words).
//
// Results come in the order the calculation writes them, each as soon as it
// is written, so that the figures before an error are shown.

#include <string>
#include <string_view>
#include <vector>

#include "lagoral/layout/result_words.h"

namespace lagoral::layout {

// The words that introduce each part of a result's explanation, wherever it
// is shown (lagoral-calc --explain, the web page): "Regra: ...",
// "Fórmula: ...", "Conta: ...", and for a count
// "Na prática: 2 (arredondado para baixo)".
struct ExplanationWords {
  std::string_view rule, formula, steps, whole, wholeAfter;
};
inline constexpr ExplanationWords kExplanationWords{
    "Regra: ", "Fórmula: ", "Conta: ", "Na prática: ", " (arredondado para baixo)"};

enum class PlainTextForm { Table, Lines };

class PlainTextTable {
public:
  // The tank's three dimensions as typed (blanks around them are dropped).
  PlainTextTable(std::string_view length, std::string_view width, std::string_view height,
                 PlainTextForm form = PlainTextForm::Table);

  // The tank named in a few words, the Lines form's first line:
  // "Aquário 80,5 × 35,2 × 45,7 cm".
  static std::string Title(std::string_view length, std::string_view width,
                           std::string_view height);

  // The lines of the next result (each ending in "\n"): before the first,
  // the tank's line; before one that opens a group, a blank line and the
  // group's heading; then its row. name is one of the 28 result boxes.
  std::string Result(std::string_view name, std::string_view text);

  // The lines that show how a result was computed, under its row: the rule,
  // the formula, the steps with this tank's numbers, and for a count the
  // whole number (whole is "" for the others). The core works them
  // (lagoral/worked_rule.h); here they are only laid out.
  static std::string Explanation(std::string_view rule, std::string_view formula,
                                 const std::vector<std::string>& steps, std::string_view whole);

private:
  std::string LinesResult(const ResultWords& words, std::string_view text);

  PlainTextForm form_;
  std::string tank_;
  const ResultWords* group_ = nullptr;  // the group of the last row written
};

// A group's heading: the words of its column and group labels, or, for the
// group whose label asks for the dimensions, what it holds.
//   edtresul1  -> "Dimensões, volume e superfície do aquário"
//   edtresul25 -> "Medidas para Tartarugas › Aquecedores"
std::string GroupHeading(const ResultWords& words);

// A row's own words, under its group's heading: "Estimativa Mínima",
// "Ou (largura)", "mínimo"; "" for the one box of a group.
std::string RowWords(const ResultWords& words);

}  // namespace lagoral::layout
