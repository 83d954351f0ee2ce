#pragma once
// The main window as data: the window's own properties and its table of
// controls (form1_controls.inc), in creation order.

#include <span>

#include "lagoral/ui/control_spec.h"

namespace lagoral::ui {

const FormSpec& Form1Spec();
std::span<const ControlSpec> Form1Controls();

}  // namespace lagoral::ui
