#include "lagoral/ui/classic_look.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "lagoral/ui/window_font.h"

namespace lagoral::ui {

void InstallClassicLook() {
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
    QApplication::setStyle(style);  // the application takes ownership
    QApplication::setPalette(style->standardPalette());
  }
  BitmapFaceFamily();
}

}  // namespace lagoral::ui
