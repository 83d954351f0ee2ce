#pragma once
// A push button. No button of the window is the default or the cancel button,
// so Enter in an edit box presses nothing; Space, or Enter, on the focused
// button presses it. Like the classic focused button, it wears the dark frame
// of a default button only while it has the focus.

#include <QPushButton>

namespace lagoral::ui {

class TButton : public QPushButton {
  Q_OBJECT

public:
  TButton(const QString& caption, QWidget* parent);

protected:
  void initStyleOption(QStyleOptionButton* option) const override;
};

}  // namespace lagoral::ui
