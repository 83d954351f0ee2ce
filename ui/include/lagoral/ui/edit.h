#pragma once
// An edit box: one line, sunken border, editable, no length limit. Focus that
// does not come from a mouse click selects the whole text; the selection is
// hidden when the focus goes. Without the focus a box shows its text from the
// first character: a figure seen from its middle or end reads as another
// number.

#include <QLineEdit>

namespace lagoral::ui {

class TEdit : public QLineEdit {
  Q_OBJECT

public:
  explicit TEdit(QWidget* parent);

  // Shows the text from its first character, unless the keeper is working in
  // the box; the text itself is not touched.
  void showFromStart();

  // The selection as screen readers are told of it: the box's own while it
  // has the focus; without the focus, the one it had when the focus left,
  // kept unseen until its text changes, as the classic edit box keeps it.
  // Qt drops the selection on leaving: told as it is, every box left would
  // be announced as unselected.
  struct Span {
    int start = 0, length = 0;
  };
  Span toldSelection() const;

  // Where character offset is drawn, in the box's coordinates; an empty
  // rectangle for an offset outside the text.
  QRect characterRect(int offset) const;

protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  // Selects the whole text if keyboard entry still owes it.
  void selectWhole();

  Span kept_;
  bool selectionDue_ = false;
};

}  // namespace lagoral::ui
