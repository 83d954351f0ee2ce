// The real window program with one addition: a start-up routine (Qt's own
// pre-routine hook) that, once the main window is up, reports what a keeper
// would see first and the length box's context menu, presses Tab, and closes
// the window with its close box behaviour (with --close-with-ctrl-q: by
// pressing Ctrl+Q). The test that runs it checks the report and the exit code.

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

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

bool closeWithCtrlQ = false;

QString ContextMenuTexts(QWidget* form) {
  auto* edit = form->findChild<QLineEdit*>(QStringLiteral("edt1"));
  if (!edit) return QStringLiteral("(no edt1)");
  const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text();
  return texts.join('|');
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
    Report("menu", ContextMenuTexts(form));
    if (!closeWithCtrlQ) {
      form->close();
      return;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    Report("after-ctrl-q", form->isVisible() ? "open" : "closed");
    form->close();
  });
  timer->start(10);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc > 1 && std::strcmp(argv[argc - 1], "--close-with-ctrl-q") == 0) {
    closeWithCtrlQ = true;
    argv[--argc] = nullptr;
  }
  qAddPreRoutine(WatchStartUp);
  return lagoral::ui::RunApplication(argc, argv);
}
