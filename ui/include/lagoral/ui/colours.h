#pragma once
// The layout's colour names as Qt colours: system colours are palette roles,
// so they follow the palette in force; the rest are fixed RGB.

#include <QColor>
#include <QPalette>
#include <optional>

#include "lagoral/ui/layout_row.h"

namespace lagoral::ui {

// The palette role a system colour stands for; none for fixed colours and clDefault.
std::optional<QPalette::ColorRole> PaletteRoleOf(Colour colour);

// The colour to paint with. clDefault has no colour of its own: the caller
// decides what it inherits; here it gives the button face.
QColor ColourOf(Colour colour, const QPalette& palette);

}  // namespace lagoral::ui
