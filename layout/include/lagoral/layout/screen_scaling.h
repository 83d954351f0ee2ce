#pragma once
// Scaling the layout to a screen. The table's places are pixels at the design
// resolution (kForm1: 96 pixels per inch, a window font whose "0" is 13 pixels
// high). On another screen the font height follows the resolution; then every
// edge of every control follows the height of "0" in the font the front end
// got, each edge rounded on its own so that neighbours keep touching. An edit
// box is as high as the line of its font plus 8, whatever its row says. The
// window's own place and size do not scale.

#include "lagoral/layout/control_row.h"

namespace lagoral::layout {

// a × b / c rounded to the nearest integer, halves away from zero (c ≠ 0).
//   MulDivRounded(8, 16, 13) -> 10 (9.85);  MulDivRounded(-11, 144, 96) -> -17 (-16.5)
int MulDivRounded(int a, int b, int c);

// The font height (negative: character height) at pixelsPerInch, rounded to
// the nearest pixel, halves away from zero; pixelsPerInch may be fractional
// (a desktop scaled by 1.25).
//   ScaledFontHeight(-11, 120, 96) -> -14 (-13.75);  (-11, 144, 96) -> -17 (-16.5)
int ScaledFontHeight(int designHeight, double pixelsPerInch, int designPixelsPerInch);

// A rectangle with each edge scaled by zeroHeight / designZeroHeight: left and
// right (left + width) apart, likewise top and bottom.
//   ScaledEdges({8, 24, 233, 13}, 16, 13) -> {10, 30, 287, 16}
Place ScaledEdges(const Place& design, int zeroHeight, int designZeroHeight);

// What a front end measured of the window font it got.
struct FontMeasures {
  int zeroHeight;  // height of "0" in the font asked for: what the places follow
  int lineHeight;  // height of one line of the font edit boxes draw with
};

// Where a control stands in its parent on this screen: its row's edges
// scaled (ScaledEdges), an edit box lineHeight + 8 high.
//   an edit box {80, 32, 57, 21} with zero 13, line 13 -> {80, 32, 57, 21}
Place ScaledPlace(const ControlRow& row, FontMeasures font, int designZeroHeight);

// The least number of pixels that a compositor's scale (in 120ths, as
// Wayland gives fractional scales) turns into a whole number of its units: at
// a scale of n/120, 120/gcd(n, 120) units span n/gcd(n, 120) pixels. A
// surface a multiple of it wide and high is shown pixel for pixel, any other
// size resampled. 1 for a scale that is not positive.
//   WholeUnitPixels(1.25) -> 5 (4 units);  (1.5) -> 3 (2 units);  (2) -> 2 (1 unit)
int WholeUnitPixels(double scale);

}  // namespace lagoral::layout
