#include "lagoral/ui/edit.h"

#include <QFocusEvent>
#include <QPainter>
#include <limits>

#include "lagoral/ui/bevel.h"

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
  // black and the window's face inside, as the style draws it.
  QPainter p(this);
  const QPalette& pal = palette();
  DrawBevel(p, rect(), pal.color(QPalette::Dark), pal.color(QPalette::Light));
  DrawBevel(p, rect().adjusted(1, 1, -1, -1), pal.color(QPalette::Shadow),
            pal.color(QPalette::Window));
}

void TEdit::showFromStart() {
  if (hasFocus()) return;
  // The view follows the cursor: at the first character, the text's start shows.
  setCursorPosition(0);
}

}  // namespace lagoral::ui
