/*
 * Announces a notice by showing a zero-sized child widget whose accessible role is Notification
 * and whose name is the notice. Each window gets one such child, made at its first notice that is
 * not empty and reused afterwards.
 */
#include "lagoral/ui/screen_reader_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace lagoral::ui {

namespace {

// Never painted, never focused, never in the way of the mouse.
class ScreenReaderNotice : public QWidget {
public:
  explicit ScreenReaderNotice(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ScreenReaderNotice"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }
};

// The class declares no Q_OBJECT, so its meta-object name is QWidget's; objects are recognised by
// object name and dynamic type instead.
QAccessibleInterface* NoticeInterface(const QString&, QObject* object) {
  if (object == nullptr || object->objectName() != QLatin1String("ScreenReaderNotice") ||
      dynamic_cast<ScreenReaderNotice*>(object) == nullptr)
    return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

void NotifyScreenReaders(QWidget* window, const QString& notice) {
  // The static's initializer runs once, so the factory is installed a single time, before the
  // first notice widget exists.
  static const bool installed = (QAccessible::installFactory(&NoticeInterface), true);
  (void)installed;
  auto* widget = dynamic_cast<ScreenReaderNotice*>(window->findChild<QWidget*>(
      QStringLiteral("ScreenReaderNotice"), Qt::FindDirectChildrenOnly));
  if (widget == nullptr) {
    if (notice.isEmpty()) return;
    widget = new ScreenReaderNotice(window);
  }
  // Hidden first, so that the same notice twice is told twice.
  widget->hide();
  // The name must be in place before show() makes the widget known. An empty notice leaves it
  // hidden, withdrawing the last one.
  widget->setAccessibleName(notice);
  if (!notice.isEmpty()) widget->show();
}

}  // namespace lagoral::ui
