/*
 * Scales design measurements to the screen's font and resolution, rounding to whole pixels.
 */
#include "lagoral/ui/screen_scaling.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace lagoral::ui {

int MulDivRounded(int a, int b, int c) {
  const std::int64_t n = std::int64_t{a} * b;
  // Adding half the divisor rounds halves away from zero: 5 * 1 / 2 gives (10 + 2) / 4 = 3, and -5
  // gives -3. c must not be 0.
  const std::int64_t q = (std::llabs(n) * 2 + std::llabs(c)) / (std::llabs(c) * 2);
  return static_cast<int>((n < 0) != (c < 0) ? -q : q);
}

int ScaledFontHeight(int designHeight, double pixelsPerInch, int designPixelsPerInch) {
  return static_cast<int>(std::lround(designHeight * pixelsPerInch / designPixelsPerInch));
}

QRect ScaledRect(const QRect& r, int zeroHeight, int designZeroHeight) {
  if (zeroHeight == designZeroHeight) return r;
  // Edges are scaled rather than sizes, so rectangles that touch in the design still touch.
  const int left = MulDivRounded(r.x(), zeroHeight, designZeroHeight);
  const int top = MulDivRounded(r.y(), zeroHeight, designZeroHeight);
  const int right = MulDivRounded(r.x() + r.width(), zeroHeight, designZeroHeight);
  const int bottom = MulDivRounded(r.y() + r.height(), zeroHeight, designZeroHeight);
  return QRect(left, top, right - left, bottom - top);
}

}  // namespace lagoral::ui
