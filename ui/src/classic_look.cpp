#include "lagoral/ui/classic_look.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "lagoral/ui/colours.h"
#include "lagoral/ui/window_font.h"

namespace lagoral::ui {

void InstallClassicLook() {
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
    QApplication::setStyle(style);  // the application takes ownership
    // The style's own palette for what the layout's leaves out (the
    // disabled colours, links); the layout's classic values for the rest.
    QApplication::setPalette(ClassicPalette(style->standardPalette()));
  }
  BitmapFaceFamily();
}

}  // namespace lagoral::ui
