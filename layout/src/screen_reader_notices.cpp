#include "lagoral/layout/screen_reader_notices.h"

#include "lagoral/layout/form1_controls.h"
#include "lagoral/layout/result_words.h"
#include "lagoral/layout/spoken_words.h"

namespace lagoral::layout {

std::string FigureNotice::With(std::string_view figure) const {
  return before + std::string(figure) + after;
}

// The volume, the first figure a keeper looks for, says that the run went
// through to its end.
FigureNotice CalculatedNotice() {
  const ResultWords& first = Form1ResultWords().front();
  const std::string_view row = first.row.empty() ? first.group : first.row;
  return {first.box, "Resultados calculados. " + SpokenWords(FindControl(row)->text) + ": ",
          " " + SpokenWords(ResultUnit(first)) + "."};
}

}  // namespace lagoral::layout
