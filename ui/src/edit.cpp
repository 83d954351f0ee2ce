#include "lagoral/ui/edit.h"

#include <QFocusEvent>
#include <QPainter>
#include <limits>

namespace lagoral::ui {

// Width of the sunken border.
constexpr int kBorder = 2;

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(std::numeric_limits<int>::max());
  // The border is drawn here (paintEvent); the text keeps the place it has
  // inside the style's border.
  setFrame(false);
  setTextMargins(kBorder, kBorder, kBorder, kBorder);
}

void TEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason: break;
    default: selectAll();
  }
}

void TEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A context menu of the box's own keeps the keeper's place in it.
  if (event->reason() != Qt::PopupFocusReason) showFromStart();
}

void TEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  // The classic sunken border, two pixels deep: shade and light outside,
  // black and the window's face inside, as the style draws it. Filled rectangles make the same
  // pixels as the style's lines at a fraction of their cost, which counts for 31 boxes at start-up.
  QPainter p(this);
  const QPalette& pal = palette();
  const int w = width(), h = height();
  const auto edge = [&](const QColor& topLeft, const QColor& bottomRight, int inset) {
    const int x = inset, y = inset, right = w - 1 - inset, bottom = h - 1 - inset;
    p.fillRect(x, y, right - x, 1, topLeft);
    p.fillRect(x, y, 1, bottom - y, topLeft);
    p.fillRect(x, bottom, right - x + 1, 1, bottomRight);
    p.fillRect(right, y, 1, bottom - y + 1, bottomRight);
  };
  edge(pal.color(QPalette::Dark), pal.color(QPalette::Light), 0);
  edge(pal.color(QPalette::Shadow), pal.color(QPalette::Window), 1);
}

void TEdit::showFromStart() {
  if (hasFocus()) return;
  // The view follows the cursor: at the first character, the text's start shows.
  setCursorPosition(0);
}

}  // namespace lagoral::ui
