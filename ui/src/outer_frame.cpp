#include "lagoral/ui/outer_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "lagoral/ui/device_pixels.h"

namespace lagoral::ui {
namespace {

class OuterFrameKeeper : public QObject {
public:
  OuterFrameKeeper(QWidget* window, const QRect& outer, const QSize& leastClient)
      : QObject(window), window_(window), outer_(outer), leastClient_(leastClient) {}

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show: QTimer::singleShot(0, this, [this] { fit(true); }); break;
      case QEvent::Move:
      case QEvent::Resize: fit(false); break;
      default: break;
    }
    return false;
  }

  void fit(bool place) {
    QWindow* handle = window_->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    if (frame == fitted_ && !place) return;
    fitted_ = frame;
    QSize client(outer_.width() - frame.left() - frame.right(),
                 outer_.height() - frame.top() - frame.bottom());
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
      client = client.expandedTo(leastClient_);
      // Qt's decorations are drawn in the window's buffer: the buffer, frame
      // included, spans whole units of the compositor.
      const int step = WholeUnitPixels();
      const QSize outer =
          client + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
      client += QSize((step - outer.width() % step) % step, (step - outer.height() % step) % step);
    }
    window_->resize(client);
    // Resizing a shown window may let the platform re-place it by its client
    // area; place the frame again, past QWidget's own bookkeeping.
    if (handle) {
      handle->setFramePosition(outer_.topLeft());
    } else {
      window_->move(outer_.topLeft());
    }
  }

private:
  QWidget* window_;
  QRect outer_;
  QSize leastClient_;
  QMargins fitted_;
};

}  // namespace

void KeepOuterFrame(QWidget* window, const QRect& outer, const QSize& leastClient) {
  window->move(outer.topLeft());
  window->resize(outer.size());
  window->installEventFilter(new OuterFrameKeeper(window, outer, leastClient));
}

}  // namespace lagoral::ui
