#pragma once
// An edit box: one line, sunken border, editable, no length limit. Focus that
// does not come from a mouse click selects the whole text; the selection goes
// when the focus does.

#include <QLineEdit>

namespace lagoral::ui {

class TEdit : public QLineEdit {
  Q_OBJECT

public:
  explicit TEdit(QWidget* parent);

protected:
  void focusInEvent(QFocusEvent* event) override;
};

}  // namespace lagoral::ui
