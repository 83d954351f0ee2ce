#pragma once
// The main window's own properties: name, caption, outer rectangle, colour,
// font and the resolution its layout was drawn for.

#include <string_view>

#include "lagoral/layout/control_row.h"

namespace lagoral::layout {

struct FormProperties {
  std::string_view name;     // the window object; the parent name of its own children
  std::string_view caption;  // UTF-8, runs of spaces exact
  Place outer;               // on the screen, frame and caption bar included; not scaled
  Colour colour;
  std::string_view fontFace;
  int fontHeight;  // negative: character height in pixels at the design resolution
  int designPixelsPerInch;
  int designZeroHeight;  // height of the text "0" in the window font at that resolution
};

// The author's address is not known; a reserved documentation domain stands in.
inline constexpr FormProperties kForm1{
    .name = "Form1",
    .caption = "Lagoral 1.0        Por Orvandel      Jul/2002            orvandel@example.com",
    .outer = {61, -12, 693, 560},
    .colour = Colour::clBtnFace,
    .fontFace = "MS Sans Serif",
    .fontHeight = -11,
    .designPixelsPerInch = 96,
    .designZeroHeight = 13,
};

}  // namespace lagoral::layout
