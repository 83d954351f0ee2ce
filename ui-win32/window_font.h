#pragma once
// The window's font. The layout's widths are the text widths of the old 8-point
// bitmap UI face ("MS Sans Serif"), which has strikes of a few heights only:
// asked for another, the system quietly gives a strike of another height or
// another face, wider than the labels' places. So on a screen where the face
// lacks the character height asked, an outline face of similar widths stands
// in, at the largest size at which every label's text still fits.

#include <windows.h>

#include <functional>
#include <string_view>

namespace lagoral::win32 {

// The window font in both weights the layout uses (the caller deletes them),
// and the height of "0" its places are scaled by: the line height of the face
// at the character height asked, which the font drawn with may be below.
struct WindowFont {
  HFONT regular = nullptr;
  HFONT bold = nullptr;
  int zeroHeight = 0;
};

// Whether every text of the window fits its place in this font.
using FitsEveryText = std::function<bool(const WindowFont& font)>;

// The window font for the layout's face at a character height in pixels (11
// for the layout's -11 at 96 pixels per inch): that face where the system has
// it at that height and every text fits, else the first outline face of
// similar widths the system has, stepped down from that height until fits holds.
WindowFont ChooseWindowFont(std::wstring_view face, int characterHeight, const FitsEveryText& fits);

}  // namespace lagoral::win32
