#pragma once
// The layout is drawn for 96 pixels per inch with a 13-pixel "0". On another
// screen the font height follows the resolution, and the places follow the
// height of "0" in that font: each edge is scaled and rounded on its own.

#include <windows.h>

#include "lagoral/layout/control_row.h"

namespace lagoral::win32 {

// -11 at 96 gives -14 at 120.
int ScaledFontHeight(int designHeight, int pixelsPerInch, int designPixelsPerInch);

RECT ScaledPlace(const layout::Place& place, int zeroHeight, int designZeroHeight);

}  // namespace lagoral::win32
