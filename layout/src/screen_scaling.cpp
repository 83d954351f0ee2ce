/*
 * Scales design-time font heights and control rectangles to whole pixels, and finds the smallest
 * whole pixel count that spans whole design units.
 */
#include "lagoral/layout/screen_scaling.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>

namespace lagoral::layout {

int MulDivRounded(int a, int b, int c) {
  // The 64-bit product of two ints cannot overflow. Halves round away from zero: 5 × 3 / 2 gives
  // (30 + 2) / 4 = 8.
  const std::int64_t n = std::int64_t{a} * b;
  const std::int64_t q = (std::llabs(n) * 2 + std::llabs(c)) / (std::llabs(c) * 2);
  return static_cast<int>((n < 0) != (c < 0) ? -q : q);
}

int ScaledFontHeight(int designHeight, double pixelsPerInch, int designPixelsPerInch) {
  return static_cast<int>(std::lround(designHeight * pixelsPerInch / designPixelsPerInch));
}

Place ScaledEdges(const Place& r, int zeroHeight, int designZeroHeight) {
  if (zeroHeight == designZeroHeight) return r;
  // Edges are rounded, not sizes, so touching controls still touch: at 3/2, left 1 and width 1
  // become edges 2 and 3.
  const int left = MulDivRounded(r.left, zeroHeight, designZeroHeight);
  const int top = MulDivRounded(r.top, zeroHeight, designZeroHeight);
  const int right = MulDivRounded(r.left + r.width, zeroHeight, designZeroHeight);
  const int bottom = MulDivRounded(r.top + r.height, zeroHeight, designZeroHeight);
  return {left, top, right - left, bottom - top};
}

Place ScaledPlace(const ControlRow& row, FontMeasures font, int designZeroHeight) {
  Place place = ScaledEdges(row.place, font.zeroHeight, designZeroHeight);
  if (row.kind == ControlKind::Edit) place.height = font.lineHeight + 8;
  return place;
}

int WholeUnitPixels(double scale) {
  // A scale of 1.25 is 150/120; dividing by the gcd, 30, leaves 5.
  const long n = std::lround(scale * 120);
  return n > 0 ? static_cast<int>(n / std::gcd(n, 120L)) : 1;
}

}  // namespace lagoral::layout
