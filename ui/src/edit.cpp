#include "lagoral/ui/edit.h"

#include <QFocusEvent>
#include <QFontMetrics>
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
  // A new text set while the keeper is elsewhere has nothing selected.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!hasFocus()) kept_ = {};
  });
}

void TEdit::focusInEvent(QFocusEvent* event) {
  switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason: QLineEdit::focusInEvent(event); return;
    default: break;
  }
  // Qt would select the text now, before it tells screen readers of the new
  // focus, and they would read the selected figure, then the focused box
  // with it again. Selected once the focus has been told, the box is read
  // once, selection and all, when the screen reader comes to ask.
  QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
  QLineEdit::focusInEvent(&plain);
  selectionDue_ = true;
  QMetaObject::invokeMethod(this, &TEdit::selectWhole, Qt::QueuedConnection);
}

void TEdit::selectWhole() {
  if (!selectionDue_) return;
  selectionDue_ = false;
  if (hasFocus()) selectAll();
}

// A key typed before the selection was made still replaces the whole text;
// a click puts the caret where the mouse is instead.
void TEdit::keyPressEvent(QKeyEvent* event) {
  selectWhole();
  QLineEdit::keyPressEvent(event);
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
  selectWhole();
  QLineEdit::inputMethodEvent(event);
}

void TEdit::mousePressEvent(QMouseEvent* event) {
  selectionDue_ = false;
  QLineEdit::mousePressEvent(event);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
  selectionDue_ = false;
  kept_ = {static_cast<int>(selectionStart()), static_cast<int>(selectedText().size())};
  QLineEdit::focusOutEvent(event);
  // A context menu of the box's own keeps the keeper's place in it.
  if (event->reason() != Qt::PopupFocusReason) showFromStart();
}

TEdit::Span TEdit::toldSelection() const {
  // Qt keeps the selection itself when another window or a menu takes the
  // focus.
  if (hasSelectedText())
    return {static_cast<int>(selectionStart()), static_cast<int>(selectedText().size())};
  return !hasFocus() && kept_.length > 0 ? kept_ : Span{};
}

QRect TEdit::characterRect(int offset) const {
  const QString shown = text();
  if (offset < 0 || offset >= shown.size() || echoMode() != Normal) return {};
  // The caret is the one place Qt tells; the others are measured from it.
  const QFontMetrics metrics(font());
  const QRect caret = cursorRect();
  const int x = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                metrics.horizontalAdvance(shown.left(cursorPosition()));
  return QRect(x, caret.top(), metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height());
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
