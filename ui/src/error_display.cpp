#include "lagoral/ui/error_display.h"

#include <QApplication>
#include <QMessageBox>

#include "lagoral/layout/error_box.h"

namespace lagoral::ui {

namespace {

// The window the box belongs to: the active one, else the first shown main
// window. Owned by it, the box is its dialog for the window manager (transient
// for it) and can neither be minimised alone nor take the main window with it.
QWidget* Owner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowType() == Qt::Window) return w;
  return nullptr;
}

}  // namespace

void ShowError(const QString& message) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                  QString::fromStdString(layout::ErrorBoxText(message.toStdString())),
                  QMessageBox::Ok, Owner(),
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace lagoral::ui
