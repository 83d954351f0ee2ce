#pragma once
// Scaling the layout to the screen. The layout's numbers are pixels at 96
// pixels per inch with a window font whose "0" is 13 pixels high. On another
// logical resolution the font height scales by the ratio of resolutions; then,
// if the "0" of the resulting font is not 13 pixels high, every control's
// edges scale by the ratio of that height to 13. The window's own place and
// size do not scale.

#include <QRect>

namespace lagoral::ui {

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDivRounded(int a, int b, int c);

// The font height (negative: character height) at pixelsPerInch, rounded to
// the nearest pixel, halves away from zero.
int ScaledFontHeight(int designHeight, double pixelsPerInch, int designPixelsPerInch);

// A control's rectangle with each edge scaled by zeroHeight / designZeroHeight:
// left and right edges (left + width) separately, and likewise top and bottom.
QRect ScaledRect(const QRect& designRect, int zeroHeight, int designZeroHeight);

}  // namespace lagoral::ui
