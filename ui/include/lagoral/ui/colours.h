#pragma once
// The layout's palette (lagoral/layout/palette.h) as Qt colours: the system
// colours are palette roles, so they follow the palette in force, which the
// classic look sets from the layout's classic values; the rest are fixed RGB.

#include <QColor>
#include <QPalette>
#include <optional>
#include <vector>

#include "lagoral/layout/palette.h"

namespace lagoral::ui {

// The palette roles a system colour stands for (the button face is both the
// buttons' and the window's); none for SystemColour::None and the caption
// colours, which Qt's palette does not hold.
std::vector<QPalette::ColorRole> PaletteRolesOf(layout::SystemColour system);

// The palette role a layout colour stands for; none for fixed colours and clDefault.
std::optional<QPalette::ColorRole> PaletteRoleOf(layout::Colour colour);

// The colour to paint with. clDefault has no colour of its own: the caller
// decides what it inherits; here it gives the button face.
QColor ColourOf(layout::Colour colour, const QPalette& palette);

// base with every role the layout's palette gives set to its classic value,
// for the active and inactive window alike (the disabled colours stay
// base's).
QPalette ClassicPalette(QPalette base);

}  // namespace lagoral::ui
