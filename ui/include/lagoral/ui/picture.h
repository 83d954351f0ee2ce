#pragma once
// A picture: its bitmap at natural size from its top-left corner, no stretching
// or centring, cut off at its edges. No focus; clicks fall through to the parent.

#include <QImage>
#include <QWidget>

namespace lagoral::ui {

class TImage : public QWidget {
  Q_OBJECT

public:
  TImage(const QImage& bitmap, QWidget* parent);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QImage bitmap_;
};

}  // namespace lagoral::ui
