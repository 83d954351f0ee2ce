#include "lagoral/ui/screen_reader_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <string>

#include "lagoral/layout/screen_reader_texts.h"
#include "lagoral/ui/label.h"
#include "lagoral/ui/panel.h"
#include "lagoral/ui/picture.h"

namespace lagoral::ui {

namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The class name of the main window, set once before any interface is asked for.
const char* mainWindowClass = nullptr;

// Labels and pictures draw themselves; these interfaces give them the roles
// and names a screen reader expects.
class AccessibleLabel : public QAccessibleWidget {
public:
  explicit AccessibleLabel(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      const std::string text = static_cast<const TLabel*>(widget())->text().toStdString();
      return Utf8(layout::LabelWords(text));
    }
    return QAccessibleWidget::text(t);
  }
};

// The main window is a frame named by the application's title, as its
// taskbar entry and error boxes are; its long caption (version, author,
// date, address) is its description, read on request rather than first.
class AccessibleMainWindow : public QAccessibleWidget {
public:
  explicit AccessibleMainWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return QCoreApplication::applicationName();
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
      return widget()->windowTitle().simplified();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* Interfaces(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (mainWindowClass && className == QLatin1String(mainWindowClass))
    return new AccessibleMainWindow(widget);
  if (className == QLatin1String(TLabel::staticMetaObject.className()))
    return new AccessibleLabel(widget);
  if (className == QLatin1String(TImage::staticMetaObject.className()))
    return new QAccessibleWidget(widget, QAccessible::Graphic);
  if (className == QLatin1String(TPanel::staticMetaObject.className()))
    return new QAccessibleWidget(widget, QAccessible::Grouping);
  return nullptr;
}

}  // namespace

void InstallScreenReaderInterfaces(const QMetaObject& mainWindow) {
  mainWindowClass = mainWindow.className();
  static const bool installed = (QAccessible::installFactory(&Interfaces), true);
  (void)installed;
}

void NameForScreenReaders(const std::map<std::string_view, QWidget*>& controls) {
  for (const layout::ScreenReaderText& text : layout::Form1ScreenReaderTexts()) {
    QWidget* control = controls.at(text.control);
    control->setAccessibleName(Utf8(text.name));
    if (!text.description.empty()) control->setAccessibleDescription(Utf8(text.description));
  }
}

}  // namespace lagoral::ui
