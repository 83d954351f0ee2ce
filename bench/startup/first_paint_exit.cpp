#include "first_paint_exit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace lagoral::bench {
namespace {

// Once a widget has handled a paint event, the event loop ends after the rest
// of that paint pass (a window's widgets are painted in one pass; a window
// covered by opaque children gets no paint event of its own).
class FirstPaint : public QObject {
public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
      seen_ = true;
      QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    }
    return false;
  }

private:
  bool seen_ = false;
};

void Install() { QCoreApplication::instance()->installEventFilter(new FirstPaint); }

}  // namespace

void ExitAfterFirstPaint() { qAddPreRoutine(Install); }

}  // namespace lagoral::bench
