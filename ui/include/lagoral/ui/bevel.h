#pragma once
// The one-pixel edges of the classic raised and sunken borders, drawn as filled
// rectangles: the same pixels as the style's lines, without the line
// rasteriser's cost, which counts for the 19 panels and 31 edit boxes painted
// at start-up.

#include <QColor>
#include <QRect>

class QPainter;

namespace lagoral::ui {

// A one-pixel edge just inside rect: topLeft along the top and left sides,
// then bottomRight along the bottom and right sides, which so own both far
// corners.
void DrawBevel(QPainter& painter, const QRect& rect, const QColor& topLeft,
               const QColor& bottomRight);

}  // namespace lagoral::ui
