#pragma once
// An edit box: one line, sunken border, editable, no length limit. Focus that
// does not come from a mouse click selects the whole text; the selection goes
// when the focus does. Without the focus a box shows its text from the first
// character: a figure seen from its middle or end reads as another number.

#include <QLineEdit>

namespace lagoral::ui {

class TEdit : public QLineEdit {
  Q_OBJECT

public:
  explicit TEdit(QWidget* parent);

  // Shows the text from its first character, unless the keeper is working in
  // the box; the text itself is not touched.
  void showFromStart();

protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace lagoral::ui
