#pragma once
// The order in which Tab visits a window's controls.

#include <span>
#include <string_view>
#include <vector>

#include "lagoral/layout/control_row.h"

namespace lagoral::layout {

// The stops Tab visits, first to last: depth first from the window called
// form, each parent's windowed children by their tab order (equal orders in
// table order), and in a panel's place the panel's own stops. Panels are not
// stops; labels and pictures (tab order -1) are never visited.
//
//   Form1: Panel1 (tab 1) holding edt1 (tab 0), and Button1 (tab 0)
//     -> Button1, edt1
std::vector<const ControlRow*> TabChain(std::span<const ControlRow> rows, std::string_view form);

}  // namespace lagoral::layout
