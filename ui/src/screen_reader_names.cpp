#include "lagoral/ui/screen_reader_names.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <map>

#include "lagoral/layout/result_words.h"
#include "lagoral/layout/screen_reader_texts.h"
#include "lagoral/ui/edit.h"
#include "lagoral/ui/label.h"
#include "lagoral/ui/panel.h"
#include "lagoral/ui/picture.h"
#include "lagoral/ui/screen_reader_edit.h"

namespace lagoral::ui {

namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The class name of the main window, set once before any interface is asked for.
const char* mainWindowClass = nullptr;

// A label is a rectangle of its panel with no window of its own: static text
// named by its words, placed and shown with its panel.
class AccessibleLabel : public QAccessibleObject {
public:
  explicit AccessibleLabel(TLabel* label) : QAccessibleObject(label) {}

  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return label()->accessibleDescription();
    if (t != QAccessible::Name) return {};
    if (!label()->accessibleName().isEmpty()) return label()->accessibleName();
    return Utf8(layout::LabelWords(label()->text().toStdString()));
  }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::State state() const override {
    QAccessible::State state;
    const QWidget* parent = label()->parentWidget();
    if (!parent->isVisible()) {
      state.invisible = true;
    } else if (!parent->visibleRegion().intersects(label()->geometry())) {
      state.offscreen = true;
    }
    return state;
  }
  QRect rect() const override {
    const QWidget* parent = label()->parentWidget();
    return QRect(parent->mapToGlobal(label()->pos()), label()->size());
  }
  QWindow* window() const override {
    const QWidget* top = label()->parentWidget()->window();
    return top ? top->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(label()->parentWidget());
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
  TLabel* label() const { return static_cast<TLabel*>(object()); }
};

// A panel, a group of controls, holds its labels as well as its windowed
// children, in the order they were made and stacked.
class AccessiblePanel : public QAccessibleWidget {
public:
  explicit AccessiblePanel(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}

  int childCount() const override { return static_cast<int>(children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QObjectList list = children();
    if (index < 0 || index >= list.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(list.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? static_cast<int>(children().indexOf(child->object())) : -1;
  }

private:
  QObjectList children() const {
    QObjectList list;
    for (QObject* o : widget()->children()) {
      if (qobject_cast<TLabel*>(o) || (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow()))
        list.append(o);
    }
    return list;
  }
};

// The main window is a frame named by the application's title, as its
// taskbar entry and error boxes are. Its long caption (version, author, date,
// address) stays in its title bar and is not its description: screen readers
// read a window's description each time it becomes active, after every error
// box.
class AccessibleMainWindow : public QAccessibleWidget {
public:
  explicit AccessibleMainWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return QCoreApplication::applicationName();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* Interfaces(const QString& className, QObject* object) {
  if (!object) return nullptr;
  if (className == QLatin1String(TLabel::staticMetaObject.className()))
    return new AccessibleLabel(static_cast<TLabel*>(object));
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (mainWindowClass && className == QLatin1String(mainWindowClass))
    return new AccessibleMainWindow(widget);
  if (className == QLatin1String(TImage::staticMetaObject.className()))
    return new QAccessibleWidget(widget, QAccessible::Graphic);
  if (className == QLatin1String(TPanel::staticMetaObject.className()))
    return new AccessiblePanel(widget);
  if (className == QLatin1String(TEdit::staticMetaObject.className()))
    return NewEditBoxInterface(static_cast<TEdit*>(widget));
  return nullptr;
}

}  // namespace

void InstallScreenReaderInterfaces(const QMetaObject& mainWindow) {
  mainWindowClass = mainWindow.className();
  static const bool installed = (QAccessible::installFactory(&Interfaces), true);
  (void)installed;
}

void NameForScreenReaders(const std::map<std::string_view, QObject*>& controls) {
  for (const layout::ScreenReaderText& text : layout::Form1ScreenReaderTexts()) {
    QObject* control = controls.at(text.control);
    const QString name = Utf8(text.name);
    const QString description = Utf8(text.description);
    if (auto* label = qobject_cast<TLabel*>(control)) {
      label->setAccessibleName(name);
      label->setAccessibleDescription(description);
    } else {
      auto* widget = static_cast<QWidget*>(control);
      widget->setAccessibleName(name);
      if (!description.isEmpty()) widget->setAccessibleDescription(description);
    }
  }
}

}  // namespace lagoral::ui
