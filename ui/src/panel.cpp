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
  const int r = width() - 1;
  const int b = height() - 1;
  p.fillRect(rect(), pal.color(QPalette::Button));
  // Lit edges first; the shaded edges then own both far corners.
  p.setPen(pal.color(QPalette::Light));
  p.drawLine(0, 0, r, 0);
  p.drawLine(0, 0, 0, b);
  p.setPen(pal.color(QPalette::Dark));
  p.drawLine(0, b, r, b);
  p.drawLine(r, 0, r, b);
  PaintLabels(*this, p, event->rect());
}

}  // namespace lagoral::ui
