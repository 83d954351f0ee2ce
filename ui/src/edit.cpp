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

}  // namespace lagoral::ui
