/*
 * Draws a bitmap unscaled from the widget's top left corner and lets mouse events through to what
 * lies beneath.
 */
#include "lagoral/ui/picture.h"

#include <QPainter>

namespace lagoral::ui {

TImage::TImage(const QImage& bitmap, QWidget* parent) : QWidget(parent), bitmap_(bitmap) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, bitmap_);
}

}  // namespace lagoral::ui
