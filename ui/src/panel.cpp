#include "lagoral/ui/panel.h"

#include <QPaintEvent>
#include <QPainter>

#include "lagoral/ui/label.h"

namespace lagoral::ui {

TPanel::TPanel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void TPanel::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QPalette& pal = palette();
  const int w = width(), h = height();
  p.fillRect(rect(), pal.color(QPalette::Button));
  // One-pixel edges as filled rectangles: the same pixels as lines, without
  // the line rasteriser's cost. Lit edges first; the shaded edges then own
  // both far corners.
  const QColor light = pal.color(QPalette::Light), dark = pal.color(QPalette::Dark);
  p.fillRect(0, 0, w, 1, light);
  p.fillRect(0, 0, 1, h, light);
  p.fillRect(0, h - 1, w, 1, dark);
  p.fillRect(w - 1, 0, 1, h, dark);
  PaintLabels(*this, p, event->rect());
}

}  // namespace lagoral::ui
