#include <QWidget>

#include "lagoral/ui/icon_name.h"

namespace lagoral::ui {

// Where the window system reads only Qt's icon text.
void SetIconName(QWidget& window, const QString& name) {
  window.winId();
  window.setWindowIconText(name);
}

}  // namespace lagoral::ui
