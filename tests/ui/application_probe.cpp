// The real window program with one addition: a start-up routine (Qt's own
// pre-routine hook) that, once the main window is up, reports what a keeper
// would see first, presses Tab, and closes the window with its close box
// behaviour. The test that runs it checks the report and the exit code.

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "lagoral/ui/application.h"

namespace {

QWidget* MainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("Form1")) return w;
  return nullptr;
}

QString FocusName() {
  const QWidget* w = QApplication::focusWidget();
  return w ? w->objectName() : QStringLiteral("(none)");
}

void Report(const char* key, const QString& value) {
  std::printf("%s=%s\n", key, value.toUtf8().constData());
  std::fflush(stdout);
}

void WatchStartUp() {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer] {
    QWidget* form = MainWindow();
    if (!form || !form->isActiveWindow()) return;
    timer->stop();
    timer->deleteLater();
    Report("title", QApplication::applicationName());
    Report("icon", QApplication::windowIcon().availableSizes().isEmpty() ? "none" : "set");
    Report("caption", form->windowTitle());
    Report("focus", FocusName());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Report("after-tab", FocusName());
    form->close();
  });
  timer->start(10);
}

}  // namespace

int main(int argc, char* argv[]) {
  qAddPreRoutine(WatchStartUp);
  return lagoral::ui::RunApplication(argc, argv);
}
