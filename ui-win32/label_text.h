#pragma once
// A label's text: one line high, from the top-left corner. A text no wider
// than the label is drawn on that line at the very advances it is measured
// with (Wine draws outline glyphs at the advances of their bitmaps, which can
// be a pixel wider each); a wider one breaks at word boundaries, losing whole
// words below the line.

#include <windows.h>

#include <span>
#include <string_view>

#include "lagoral/layout/control_row.h"
#include "window_font.h"

namespace lagoral::win32 {

// Draws text in the font selected in dc, in place, unclipped: the label's
// window clips it.
void DrawLabelText(HDC dc, std::wstring_view text, const RECT& place);

// Whether every label of rows, in its place scaled by font's "0" height, holds
// its text on its one line with all its ink, in the weight it is drawn in.
bool EveryLabelFits(std::span<const layout::ControlRow> rows, const WindowFont& font,
                    int designZeroHeight);

}  // namespace lagoral::win32
