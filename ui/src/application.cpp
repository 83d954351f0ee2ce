#include "lagoral/ui/application.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

#include "lagoral/arithmetic.h"
#include "lagoral/decimal_mark.h"
#include "lagoral/system_locale.h"
#include "lagoral/ui/application_title.h"
#include "lagoral/ui/classic_look.h"
#include "lagoral/ui/form1.h"
#include "lagoral/ui/system_locale_watcher.h"

namespace lagoral::ui {

namespace {

QIcon ApplicationIcon() {
  QIcon icon(QStringLiteral(":/icons/MAINICON.ico"));
  if (icon.availableSizes().isEmpty()) icon = QApplication::style()->standardIcon(QStyle::SP_DesktopIcon);
  return icon;
}

// Shows the main window at its place and makes it the active window; its first
// tab stop, the hidden Button1, takes the focus.
void ShowMainWindow(TForm1& form) {
  form.show();
  form.raise();
  form.activateWindow();
}

}  // namespace

int RunApplication(int& argc, char** argv) {
  InitArithmetic();
  LoadDecimalMark();

  QApplication application(argc, argv);
  // The title names the application on the desktop (the window class) and
  // captions every error box. It is not the display name, which Qt would
  // append to the main window's caption.
  QApplication::setApplicationName(ApplicationTitle(QApplication::applicationFilePath()));
  QGuiApplication::setDesktopFileName(QStringLiteral("io.lagoral.Lagoral"));
  InstallClassicLook();
  QApplication::setWindowIcon(ApplicationIcon());
  SystemLocaleWatcher settingsNotice(SystemLocaleFiles(), &LoadDecimalMark);

  TForm1 Form1;
  ShowMainWindow(Form1);
  return application.exec();
}

}  // namespace lagoral::ui
