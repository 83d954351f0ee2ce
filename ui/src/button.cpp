#include "lagoral/ui/button.h"

#include <QStyleOptionButton>

namespace lagoral::ui {

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  // Auto-default is what makes Enter press the focused button outside a dialog.
  setAutoDefault(true);
  setDefault(false);
}

void TButton::initStyleOption(QStyleOptionButton* option) const {
  QPushButton::initStyleOption(option);
  // Without the focus the bevel uses the whole rectangle: no room is kept for
  // the default frame.
  if (!hasFocus()) {
    option->features &=
        ~(QStyleOptionButton::AutoDefaultButton | QStyleOptionButton::DefaultButton);
  }
}

}  // namespace lagoral::ui
