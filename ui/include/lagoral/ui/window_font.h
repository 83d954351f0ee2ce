#pragma once
// The window's font. The layout's widths are the text widths of the old 8-point
// bitmap UI face; a free re-creation of it is embedded in the program (the
// resource ":/fonts/ms_sans_serif.ttf"), because fontconfig does not index it
// and would quietly substitute another face. Qt reaches only its first strike
// (character height 11), so on any other resolution an outline sans serif
// stands in, at the largest size at which every label's text still fits.

#include <QFont>
#include <QString>
#include <functional>

#include "lagoral/layout/control_row.h"

namespace lagoral::ui {

// Registers the embedded face with Qt (once) and gives its family name, or an
// empty text if it cannot be loaded.
QString BitmapFaceFamily();

// The font the window is drawn in, and the height of "0" its layout is scaled
// by (the line height of the font asked for).
struct WindowFont {
  QFont font;
  int zeroHeight;
};

// Whether every text of the window fits its place when drawn in font, with
// the layout scaled by zeroHeight.
using FitsEveryText = std::function<bool(const QFont& font, int zeroHeight)>;

// The window font for the layout's face (its family name, "MS Sans Serif") at
// a character height in device pixels (11 for the layout's height -11 at 96
// pixels per inch): the embedded bitmap face when it is that face and has that
// height, else an outline stand-in. The height of "0" is measured in the font
// asked for; the font drawn with may be smaller, so that fits holds.
WindowFont ChooseWindowFont(const QString& face, int characterHeight, const FitsEveryText& fits);

// The window font in this style. The bitmap face has no bold of its own: bold
// there is one extra pixel per character, and the painter draws the text twice,
// one pixel apart (see BoldByOverstrike).
QFont StyledFont(const QFont& windowFont, layout::FontStyle style);

// Whether bold text in this window font is drawn twice, one pixel apart.
bool BoldByOverstrike(const QFont& windowFont);

bool IsBitmapFace(const QFont& font);

}  // namespace lagoral::ui
