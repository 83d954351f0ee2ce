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
//   Vol. Real: 61,2 lit.
//   ...
//
//   Quantidade de CO2 para aquários com algas: 1,08 gramas
//
// (a group of one figure is one line, its heading its words).
//
// The figures read in the order the screen shows them (the window's Tab
// order, which its reading layout and screen readers follow), each group
// under its heading once: Vol. Real, which the calculation writes after the
// gravels, stands beside the volume. A result the calculation writes before
// one the screen shows ahead of it is held until that one comes; after an
// error, Rest() gives the figures written but still held, so that every
// figure before the error is shown.

#include <cstddef>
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

  // The lines the result called name lets out, each ending in "\n": its
  // own and those of the results held for it, in the screen's order, or ""
  // while a result the screen shows before it is still to come. Before the
  // first row, the tank's line; before a row that opens a group, a blank
  // line and the group's heading; under a row, its lines below (its
  // explanation), if any. name is one of the 28 result boxes; any other is
  // written at once, as "name text".
  std::string Result(std::string_view name, std::string_view text, std::string_view below = {});

  // The lines of the results written but still held (a run that stopped at
  // an error), in the screen's order; "" once every result is let out.
  std::string Rest();

  // One result's lines on their own: its group's heading, then its row,
  // as Result writes them where the row opens its group.
  std::string RowOpeningItsGroup(std::string_view name, std::string_view text) const;

  // The lines that show how a result was computed, under its row: the rule,
  // the formula, the steps with this tank's numbers, and for a count the
  // whole number (whole is "" for the others). The core works them
  // (lagoral/worked_rule.h); here they are only laid out.
  static std::string Explanation(std::string_view rule, std::string_view formula,
                                 const std::vector<std::string>& steps, std::string_view whole);

private:
  struct Held {
    bool written = false;
    std::string text, below;
  };
  // A row's lines after the row of after (nullptr: after none).
  std::string Row(const ResultWords* after, const ResultWords& words, std::string_view text) const;
  std::string LetOut(std::size_t at);

  PlainTextForm form_;
  std::string tank_;
  const ResultWords* group_ = nullptr;  // the group of the last row written
  std::vector<Held> held_;              // by place on the screen
  std::size_t next_ = 0;                // the first place not let out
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
