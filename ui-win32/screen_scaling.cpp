/*
 * Scales font heights and places with MulDiv, which rounds to the nearest.
 */
#include "screen_scaling.h"

namespace lagoral::win32 {

int ScaledFontHeight(int designHeight, int pixelsPerInch, int designPixelsPerInch) {
  return ::MulDiv(designHeight, pixelsPerInch, designPixelsPerInch);
}

RECT ScaledPlace(const layout::Place& place, int zeroHeight, int designZeroHeight) {
  const auto scale = [&](int edge) { return ::MulDiv(edge, zeroHeight, designZeroHeight); };
  // Scaling the far edge, not the width, keeps controls that share an edge touching.
  return {scale(place.left), scale(place.top), scale(place.left + place.width),
          scale(place.top + place.height)};
}

}  // namespace lagoral::win32
