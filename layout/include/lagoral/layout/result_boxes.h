#pragma once
// Which edit boxes show results, and which "Limpar" empties.

#include <string_view>
#include <vector>

#include "lagoral/layout/control_row.h"

namespace lagoral::layout {

// The result boxes, in the order the calculation writes the results.
std::vector<const ControlRow*> ResultBoxes();

// The box that shows the result called name ("edtresul9": a result's name is
// its box's). The calculation writes only these names; any other is a fault
// of the program, raised as std::invalid_argument naming it, so that the
// window ends the run as it ends it for any other error and shows it, rather
// than lose the keeper's window or write nowhere without a word.
const ControlRow& ResultBox(std::string_view resultName);

// What "Limpar" empties: the dimension boxes (the edit boxes that show no
// result, in table order: edt1, edt2, edt3), then the result boxes.
std::vector<const ControlRow*> BoxesLimparEmpties();

}  // namespace lagoral::layout
