#pragma once
// The layout's colour names as Windows colours: the cl... system colours from
// the user's colour scheme, the others fixed.

#include <windows.h>

#include "lagoral/layout/control_row.h"

namespace lagoral::win32 {

// fallback stands for a blank cell (clDefault).
COLORREF ColourOf(layout::Colour colour, COLORREF fallback);

}  // namespace lagoral::win32
