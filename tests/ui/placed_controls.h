#pragma once
// The window's controls as the layout places them, windowed (panels, edit
// boxes, buttons, pictures) or painted by their panel (labels): each with its
// name, its parent and its rectangle in that parent.

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include "lagoral/ui/label.h"

namespace lagoral::ui::testing {

struct PlacedControl {
  QObject* object;
  QString name;
  QWidget* parent;
  QRect geometry;

  QString className() const {
    return QString::fromLatin1(object->metaObject()->className()).section("::", -1);
  }
  // Its rectangle in the coordinates of area, one of its ancestors.
  QRect in(const QWidget* area) const { return geometry.translated(parent->mapTo(area, QPoint())); }
};

// Every named control under area, at every depth, in creation order.
inline QList<PlacedControl> PlacedControls(const QWidget* area) {
  QList<PlacedControl> placed;
  for (QObject* o : area->findChildren<QObject*>()) {
    if (o->objectName().isEmpty()) continue;
    if (auto* label = qobject_cast<TLabel*>(o)) {
      placed.append({o, o->objectName(), label->parentWidget(), label->geometry()});
    } else if (o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      placed.append({o, o->objectName(), w->parentWidget(), w->geometry()});
    }
  }
  return placed;
}

}  // namespace lagoral::ui::testing
