/*
 * Presents an edit box to Qt's accessibility layer as one object that is a widget, a text and an
 * editable text at once. It keeps no text or selection of its own: queries read the box at the
 * time of the call, and changes go straight to it. Ranges run from a start offset up to, but not
 * including, an end offset.
 */
#include "lagoral/ui/screen_reader_edit.h"

#include <QAccessibleWidget>

#include "lagoral/ui/edit.h"

namespace lagoral::ui {

namespace {

class AccessibleEdit : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
  explicit AccessibleEdit(TEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  // The caller casts the returned void pointer straight to the interface it asked for, so each
  // case must first convert this to that very base; with several bases their addresses differ.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return box()->text();
    return QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value) {
      box()->setText(text);
    } else {
      QAccessibleWidget::setText(t, text);
    }
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (box()->isReadOnly()) {
      state.readOnly = true;
    } else {
      state.editable = true;
    }
    state.selectableText = true;
    return state;
  }

  // Text.
  QString text(int startOffset, int endOffset) const override {
    if (startOffset > endOffset) return {};
    // The box counts by start and length, so the end is turned into a length: 1 to 3 of "12,5" is
    // mid(1, 2), "2,". An end past the text is cut off by mid.
    return box()->text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(box()->text().size()); }
  int cursorPosition() const override { return box()->cursorPosition(); }
  void setCursorPosition(int position) override { box()->setCursorPosition(position); }
  int selectionCount() const override { return box()->toldSelection().length > 0 ? 1 : 0; }
  void selection(int index, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    // There is at most one selection, so an index other than 0, or no selection, leaves both
    // offsets at 0.
    const TEdit::Span told = box()->toldSelection();
    if (index != 0 || told.length == 0) return;
    *startOffset = told.start;
    *endOffset = told.start + told.length;
  }
  // Adding replaces whatever was selected, since the box holds a single selection.
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int index) override {
    if (index == 0) box()->deselect();
  }
  void setSelection(int index, int startOffset, int endOffset) override {
    if (index == 0) box()->setSelection(startOffset, endOffset - startOffset);
  }
  // The box has one font and one colour: its whole text is one run.
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = offset < 0 || offset > characterCount() ? 0 : characterCount();
    return {};
  }
  QRect characterRect(int offset) const override {
    // The box answers in its own coordinates and screen readers expect screen ones. An empty
    // rectangle is passed on as a null one, not mapped to a position on the screen.
    const QRect r = box()->characterRect(offset);
    return r.isEmpty() ? QRect() : QRect(box()->mapToGlobal(r.topLeft()), r.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    // The end is visited first and the start last, so that the start is what stays in view when
    // both do not fit. The caret is left at startIndex.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
  }
  // -2 stands for the caret.
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                           int* endOffset) const override {
    // The base class does the search for word and line boundaries, working through text() and
    // characterCount() above; it only needs the caret's offset resolved first.
    return QAccessibleTextInterface::textBeforeOffset(caretFor(offset), type, startOffset,
                                                      endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                          int* endOffset) const override {
    return QAccessibleTextInterface::textAfterOffset(caretFor(offset), type, startOffset,
                                                     endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                       int* endOffset) const override {
    return QAccessibleTextInterface::textAtOffset(caretFor(offset), type, startOffset, endOffset);
  }

  // Editable text.
  void deleteText(int startOffset, int endOffset) override {
    // Edits change a copy of the text and set it back whole: deleting 1 to 3 from "12345" sets
    // "145".
    box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
  }
  void insertText(int offset, const QString& text) override {
    box()->setText(box()->text().insert(offset, text));
  }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
  }

private:
  // The cast holds because the constructor accepts nothing but a TEdit.
  TEdit* box() const { return static_cast<TEdit*>(object()); }
  int caretFor(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

}  // namespace

// No pointer is kept here, so ownership of the new interface passes to the caller.
QAccessibleInterface* NewEditBoxInterface(TEdit* box) { return new AccessibleEdit(box); }

}  // namespace lagoral::ui
