#include "lagoral/ui/edit.h"

#include <QFocusEvent>
#include <limits>

namespace lagoral::ui {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) { setMaxLength(std::numeric_limits<int>::max()); }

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

void TEdit::showFromStart() {
  if (hasFocus()) return;
  // The view follows the cursor: at the first character, the text's start shows.
  setCursorPosition(0);
}

}  // namespace lagoral::ui
