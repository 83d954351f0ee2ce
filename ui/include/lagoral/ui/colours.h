#pragma once
// The layout's colour names as Qt colours: system colours are palette roles,
// so they follow the palette in force; the rest are fixed RGB.

#include <QColor>
#include <QPalette>
#include <optional>

#include "lagoral/layout/control_row.h"

namespace lagoral::ui {

// The palette role a system colour stands for; none for fixed colours and clDefault.
std::optional<QPalette::ColorRole> PaletteRoleOf(layout::Colour colour);

// The colour to paint with. clDefault has no colour of its own: the caller
// decides what it inherits; here it gives the button face.
QColor ColourOf(layout::Colour colour, const QPalette& palette);

}  // namespace lagoral::ui
