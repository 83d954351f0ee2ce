#include "lagoral/ui/application.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QPixmap>
#include <QShortcut>
#include <QStyle>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "lagoral/arithmetic.h"
#include "lagoral/decimal_mark.h"
#include "lagoral/locale_files.h"
#include "lagoral/ui/application_title.h"
#include "lagoral/ui/bitmap_files.h"
#include "lagoral/ui/classic_look.h"
#include "lagoral/ui/command_line.h"
#include "lagoral/ui/device_pixels.h"
#include "lagoral/ui/form1.h"
#include "lagoral/ui/icon_name.h"
#include "lagoral/ui/system_locale_watcher.h"
#include "lagoral/ui/window_system_failure.h"

namespace lagoral::ui {

namespace {

// Qt's own texts (the edit boxes' context menu, the error box's button) in
// the window's language, Brazilian Portuguese, whatever the system's is.
void LoadQtTranslation(QTranslator& translator) {
  if (translator.load(QStringLiteral("qtbase_pt_BR"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&translator);
}

QIcon ApplicationIcon() {
  QFile file(QStringLiteral(":/icons/MAINICON.ico"));
  const QImage image = file.open(QIODevice::ReadOnly) ? FirstIconImage(file.readAll()) : QImage();
  QIcon icon(QPixmap::fromImage(image));
  if (image.isNull() || icon.availableSizes().isEmpty())
    icon = QApplication::style()->standardIcon(QStyle::SP_DesktopIcon);
  return icon;
}

// Shows the main window at its place and makes it the active window; its first
// tab stop, the hidden Button1, takes the focus (TForm1::chainTabOrder).
void ShowMainWindow(TForm1& form) {
  form.show();
  // Taskbars name the entry by the icon name: the title, not the long caption.
  SetIconName(form, QApplication::applicationName());
  form.raise();
  form.activateWindow();
}

}  // namespace

int RunApplication(int& argc, char** argv) {
  if (const std::optional<int> status = AnswerCommandLine(argc, argv)) return *status;

  InitArithmetic();
  LoadDecimalMark();

  WatchWindowSystemStart();
  DrawInDevicePixels(argc, argv);
  QApplication application(argc, argv);
  EndWindowSystemWatch();
  QApplication::setApplicationVersion(QStringLiteral(LAGORAL_VERSION));
  // The title names the application on the desktop (the window class) and
  // captions every error box. It is not the display name, which Qt would
  // append to the main window's caption.
  QApplication::setApplicationName(ApplicationTitle(QApplication::applicationFilePath()));
  QGuiApplication::setDesktopFileName(QStringLiteral("io.lagoral.Lagoral"));
  QTranslator qtTexts;
  LoadQtTranslation(qtTexts);
  InstallClassicLook();
  ScaleApplicationFont(DesktopScale(QGuiApplication::primaryScreen()));
  QApplication::setWindowIcon(ApplicationIcon());
  SystemLocaleWatcher settingsNotice(SystemLocaleFiles(), &LoadDecimalMark);

  TForm1 Form1;
  // Ctrl+Q closes the window, as in other desktop calculators; no control is added.
  QShortcut quit(QKeySequence(Qt::CTRL | Qt::Key_Q), &Form1);
  QObject::connect(&quit, &QShortcut::activated, &Form1, &QWidget::close);
  ShowMainWindow(Form1);
  const int status = application.exec();
  // The window has closed and nothing is left to save: taking the widget tree
  // and Qt apart would only cost the keeper time. Buffered output goes first.
  // Sanitizer builds keep the teardown: their leak check runs at exit.
#if !defined(__SANITIZE_ADDRESS__)
  if (status == 0) {
    std::fflush(nullptr);
    std::_Exit(0);
  }
#endif
  return status;
}

}  // namespace lagoral::ui
