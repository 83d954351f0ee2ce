#pragma once
// The window's edit boxes by the part they play in the two commands: which
// show results, which "Calcular" reads, which "Limpar" empties and which it
// puts the focus into.

#include <array>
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

// What "Calcular" hands to the calculation, in its order: the length, width
// and height boxes, which are the edit boxes that show no result, in table
// order (edt1, edt2, edt3).
std::array<const ControlRow*, 3> BoxesCalcularReads();

// What "Limpar" empties, in its order: the boxes "Calcular" reads, then the
// result boxes by their numbers (edtresul1 to edtresul17, edtresul19 to
// edtresul29).
std::vector<const ControlRow*> BoxesLimparEmpties();

// Where "Limpar" puts the focus once the boxes are empty: the length box.
const ControlRow& BoxLimparFocuses();

// What must be shown and enabled for box to take the focus: the box, then
// each panel it lies in, outwards (edt1 -> edt1, Panel1). Where one is not,
// "Limpar" raises EInvalidOperation with kCannotFocusMessage.
std::vector<const ControlRow*> FocusNeeds(const ControlRow& box);

inline constexpr std::string_view kCannotFocusMessage =
    "Cannot focus a disabled or invisible window";

}  // namespace lagoral::layout
