#include "colours.h"

namespace lagoral::win32 {

COLORREF ColourOf(layout::Colour colour, COLORREF fallback) {
  using enum layout::Colour;
  switch (colour) {
    case clDefault: return fallback;
    case clBtnFace: return ::GetSysColor(COLOR_BTNFACE);
    case clWindowText: return ::GetSysColor(COLOR_WINDOWTEXT);
    case clHighlightText: return ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    case cl3DLight: return ::GetSysColor(COLOR_3DLIGHT);
    case clInfoBk: return ::GetSysColor(COLOR_INFOBK);
    case clAqua: return RGB(0, 255, 255);
    case clYellow: return RGB(255, 255, 0);
    case clNavy: return RGB(0, 0, 128);
    case clOlive: return RGB(128, 128, 0);
    case clBlack: return RGB(0, 0, 0);
    case clWhite: return RGB(255, 255, 255);
  }
  return fallback;
}

}  // namespace lagoral::win32
