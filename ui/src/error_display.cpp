#include "lagoral/ui/error_display.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "lagoral/errors.h"

namespace lagoral::ui {

void ShowError(const QString& message) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                  message + QLatin1Char('.'), QMessageBox::Ok, QApplication::activeWindow());
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

void RunCommand(const std::function<void()>& command) {
  QString message;
  try {
    command();
    return;
  } catch (const lagoral::Exception& error) {
    message = QString::fromStdString(error.Message());
  } catch (const std::exception& error) {
    // Not one of the system's own errors (out of memory, say): still shown,
    // never the end of the program.
    message = QString::fromLocal8Bit(error.what());
  }
  ShowError(message);
}

}  // namespace lagoral::ui
