#pragma once
// The main window as data: the window's own properties and its table of
// controls (form1_controls.inc), in creation order.

#include <span>

#include "lagoral/ui/layout_row.h"

namespace lagoral::ui {

const FormProperties& Form1Properties();
std::span<const ControlRow> Form1Controls();

}  // namespace lagoral::ui
