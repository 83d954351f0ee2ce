/*
 * Paints a one-pixel frame along the inside edge of a rectangle; bottom and right are filled last,
 * so bottomRight takes the corners both colours share.
 */
#include "lagoral/ui/bevel.h"

#include <QPainter>

namespace lagoral::ui {

void DrawBevel(QPainter& painter, const QRect& rect, const QColor& topLeft,
               const QColor& bottomRight) {
  const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
  painter.fillRect(x, y, w, 1, topLeft);
  painter.fillRect(x, y, 1, h, topLeft);
  painter.fillRect(x, y + h - 1, w, 1, bottomRight);
  painter.fillRect(x + w - 1, y, 1, h, bottomRight);
}

}  // namespace lagoral::ui
