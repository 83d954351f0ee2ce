#include "lagoral/calculation.h"

#include <cstddef>

#include "lagoral/arithmetic.h"
#include "lagoral/number_reader.h"
#include "lagoral/number_text.h"
#include "lagoral/result_table.h"

namespace lagoral {

Real6 Comprimento;
Real6 Largura;
Real6 Altura;

void RunCalculation(std::string_view length, std::string_view width, std::string_view height,
                    ResultWriter& writer) {
  StoreReal6(detail::ParseNumberUnderEnvironment(length), Comprimento);
  StoreReal6(detail::ParseNumberUnderEnvironment(width), Largura);
  StoreReal6(detail::ParseNumberUnderEnvironment(height), Altura);

  // Nothing but this run writes the dimensions and they are all stored now,
  // so one exact widening serves every row.
  const TankFigures figures =
      FiguresOf(LoadReal6(Comprimento), LoadReal6(Largura), LoadReal6(Altura));
  writer.TankStored(figures);
  char text[kMaxNumberTextLength + 1];
  for (const ResultRow& result : kResults) {
    const std::size_t length = FormatNumber(result.compute(figures), text);
    writer.WriteResult(result.name, {text, length});
  }
}

}  // namespace lagoral
