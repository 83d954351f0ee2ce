#pragma once
// What screen readers are told when a command has done its work and no
// change of focus carries the news: each box tells of its own change, but
// screen readers speak only the focused box's. Every front end sends these
// three, and withdraws the last one as a command starts.

#include <string>
#include <string_view>

namespace lagoral::layout {

// A notice that tells the figure a box shows: before, the box's text, after.
struct FigureNotice {
  std::string_view box;
  std::string before, after;

  std::string With(std::string_view figure) const;
};

// After "Calcular": the first result in its row's and unit's spoken words,
//   box edtresul1 -> "Resultados calculados. Volume: " + "72" + " litros."
FigureNotice CalculatedNotice();

// After "Limpar", whose focus on the emptied length box screen readers do not
// tell (the caret moved there first).
inline constexpr std::string_view kClearedNotice =
    "Caixas esvaziadas. Digite o comprimento do aquário.";

// After the error box of a failed "Calcular": the box has said what went
// wrong, and the boxes it covered may still show the figures of an earlier
// run, which a screen reader cannot see at a glance.
inline constexpr std::string_view kStoppedNotice =
    "Cálculo interrompido pelo erro. As caixas que ele não alcançou mantêm os valores "
    "anteriores.";

}  // namespace lagoral::layout
