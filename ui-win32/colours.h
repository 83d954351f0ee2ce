#pragma once
// The layout's palette (lagoral/layout/palette.h) as Windows colours: the
// system colours from the user's colour scheme, the others fixed.

#include <windows.h>

#include "lagoral/layout/palette.h"

namespace lagoral::win32 {

// The system's index of a system colour (COLOR_BTNFACE ...); -1 for
// SystemColour::None.
int SystemColourIndex(layout::SystemColour system);

COLORREF ColourOf(const layout::PaletteColour& colour);

// fallback stands for a blank cell (clDefault).
COLORREF ColourOf(layout::Colour colour, COLORREF fallback);

}  // namespace lagoral::win32
