/*
 * Resolves palette entries to COLORREF values, either through the system's colour table or from a
 * fixed red, green and blue. A system colour is read at each call, so a stored result keeps the
 * scheme of that moment.
 */
#include "colours.h"

namespace lagoral::win32 {

int SystemColourIndex(layout::SystemColour system) {
  using enum layout::SystemColour;
  switch (system) {
    case None: return -1;
    case ButtonFace: return COLOR_BTNFACE;
    case ButtonHighlight: return COLOR_BTNHIGHLIGHT;
    case ButtonShadow: return COLOR_BTNSHADOW;
    case DarkShadow3D: return COLOR_3DDKSHADOW;
    case Light3D: return COLOR_3DLIGHT;
    case Window: return COLOR_WINDOW;
    case WindowText: return COLOR_WINDOWTEXT;
    case Highlight: return COLOR_HIGHLIGHT;
    case HighlightText: return COLOR_HIGHLIGHTTEXT;
    case InfoBackground: return COLOR_INFOBK;
    case ActiveCaption: return COLOR_ACTIVECAPTION;
    case GradientActiveCaption: return COLOR_GRADIENTACTIVECAPTION;
  }
  // A value outside the enumerators ends here and counts as None.
  return -1;
}

COLORREF ColourOf(const layout::PaletteColour& colour) {
  // None is sorted out first, so its index of -1 never reaches GetSysColor.
  if (colour.system != layout::SystemColour::None)
    return ::GetSysColor(SystemColourIndex(colour.system));
  return RGB(colour.value.red, colour.value.green, colour.value.blue);
}

COLORREF ColourOf(layout::Colour colour, COLORREF fallback) {
  const layout::PaletteColour* entry = layout::PaletteColourOf(colour);
  return entry != nullptr ? ColourOf(*entry) : fallback;
}

}  // namespace lagoral::win32
