/*
 * Paints a bevelled panel in three layers, each over the last: face, bevel, then the labels, which
 * have no window to paint themselves.
 */
#include "lagoral/ui/panel.h"

#include <QPaintEvent>
#include <QPainter>

#include "lagoral/ui/bevel.h"
#include "lagoral/ui/label.h"

namespace lagoral::ui {

TPanel::TPanel(QWidget* parent) : QWidget(parent) {
  // Qt erases nothing beneath an opaque widget, so paintEvent must fill the whole rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void TPanel::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QPalette& pal = palette();
  p.fillRect(rect(), pal.color(QPalette::Button));
  DrawBevel(p, rect(), pal.color(QPalette::Light), pal.color(QPalette::Dark));
  PaintLabels(*this, p, event->rect());
}

}  // namespace lagoral::ui
