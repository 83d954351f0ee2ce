// The real window program with one addition: a start-up routine (Qt's own
// pre-routine hook) that, once the main window is up, reports what a keeper
// would see first and the length box's context menu, presses Tab, and closes
// the window with its close box behaviour (with --close-with-ctrl-q: by
// pressing Ctrl+Q). The test that runs it checks the report and the exit code.
// With --report-decimal-mark it instead reports the decimal mark each time
// it changes, as the program's own locale-file watch reloads it, until its
// standard input ends.

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

#include "lagoral/decimal_mark.h"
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
bool reportDecimalMark = false;

// Reports the mark now and on every change; closes the window at the end of
// standard input.
void ReportDecimalMarkUntilInputEnds(QWidget* form) {
  auto* timer = new QTimer(form);
  QObject::connect(timer, &QTimer::timeout, [last = '\0']() mutable {
    if (lagoral::DecimalMark == last) return;
    last = lagoral::DecimalMark;
    Report("mark", QString(QLatin1Char(last)));
  });
  timer->start(10);
  auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, form);
  QObject::connect(input, &QSocketNotifier::activated, [form, input] {
    char buffer[64];
    if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
      input->setEnabled(false);
      form->close();
    }
  });
}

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
    if (reportDecimalMark) {
      ReportDecimalMarkUntilInputEnds(form);
      return;
    }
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
  } else if (argc > 1 && std::strcmp(argv[argc - 1], "--report-decimal-mark") == 0) {
    reportDecimalMark = true;
    argv[--argc] = nullptr;
  }
  qAddPreRoutine(WatchStartUp);
  return lagoral::ui::RunApplication(argc, argv);
}
