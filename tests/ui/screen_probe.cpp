// The real window program with a start-up routine (Qt's pre-routine hook)
// that, once the main window is up, reports what the screen shows: the
// resolution Qt runs at, the window's outer rectangle, the font, every
// control's rectangle in device pixels, the scroll bars, and a picture of the
// client area. Under X11 it also reports the window properties the desktop
// reads, opens the error box and reports the box's. Then it closes the window.
//
// Output: one "key=value" line each; picture to $LAGORAL_PROBE_SHOT if set.

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "lagoral/ui/application.h"
#include "lagoral/ui/form1.h"
#include "placed_controls.h"

namespace {

using lagoral::ui::TForm1;
using lagoral::ui::testing::PlacedControl;
using lagoral::ui::testing::PlacedControls;

TForm1* MainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* form = qobject_cast<TForm1*>(w)) return form;
  return nullptr;
}

void Report(const char* key, const QString& value) {
  std::printf("%s=%s\n", key, value.toUtf8().constData());
  std::fflush(stdout);
}

QString Rect(const QRect& r) {
  return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What xprop says of a window's properties, one line per property.
QString Properties(WId window, const QStringList& names) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"),
              QStringList{QStringLiteral("-id"), QString::number(window)} + names);
  xprop.waitForFinished(5000);
  return QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed().replace('\n', " | ");
}

// Under openbox the allowed actions appear once the box is managed.
QString ManagedProperties(WId window, const QStringList& names) {
  QString properties;
  for (int attempt = 0; attempt < 50; ++attempt) {
    properties = Properties(window, names);
    if (properties.contains(QLatin1String("_NET_WM_ALLOWED_ACTIONS(ATOM) ="))) break;
    QTest::qWait(20);
  }
  return properties;
}

void ReportErrorBox(TForm1& form) {
  QTimer::singleShot(0, [&form] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    for (int attempt = 0; !box && attempt < 100; ++attempt) {
      QTest::qWait(20);
      box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    }
    if (!box) {
      Report("error-box", QStringLiteral("none"));
      return;
    }
    if (!QTest::qWaitForWindowExposed(box)) Report("error-box-exposed", QStringLiteral("no"));
    Report("error-box-owner", QString::number(form.winId(), 16));
    Report("error-box-x11",
           ManagedProperties(box->winId(),
                             {"WM_TRANSIENT_FOR", "_NET_WM_WINDOW_TYPE", "_NET_WM_ALLOWED_ACTIONS",
                              "_NET_WM_STATE", "_MOTIF_WM_HINTS"}));
    box->accept();
  });
  // Empty inputs: "Calcular" fails and shows the box.
  form.btncalc->click();
}

void ReportWindow(TForm1& form) {
  const QScreen* screen = form.screen();
  Report("device-pixel-ratio", QString::number(form.devicePixelRatioF()));
  Report("logical-dpi", QString::number(screen->logicalDotsPerInch()));
  Report("frame", Rect(form.frameGeometry()));
  const QFont font = form.clientArea()->font();
  Report("font-family", QFontInfo(font).family());
  Report("font-pixel-size", QString::number(QFontInfo(font).pixelSize()));
  Report("scroll-bars", QStringLiteral("%1 %2")
                            .arg(form.horizontalScrollBar()->isVisible())
                            .arg(form.verticalScrollBar()->isVisible()));
  Report("viewport", Rect(QRect(QPoint(), form.viewport()->size())));
  for (const PlacedControl& c : PlacedControls(form.clientArea()))
    Report("control", c.name + ' ' + Rect(c.geometry) + ' ' + Rect(c.in(form.clientArea())));
  const QString shot = qEnvironmentVariable("LAGORAL_PROBE_SHOT");
  if (!shot.isEmpty()) form.clientArea()->grab().save(shot);
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    Report("x11", Properties(form.winId(), {"WM_ICON_NAME", "_NET_WM_ICON_NAME"}));
    ReportErrorBox(form);
  }
}

void WatchStartUp() {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer] {
    TForm1* form = MainWindow();
    if (!form || !form->isActiveWindow()) return;
    timer->stop();
    timer->deleteLater();
    // The frame's thickness arrives with the window manager's first events.
    QTest::qWait(QGuiApplication::platformName() == QLatin1String("xcb") ? 300 : 0);
    ReportWindow(*form);
    form->close();
  });
  timer->start(10);
}

}  // namespace

int main(int argc, char* argv[]) {
  qAddPreRoutine(WatchStartUp);
  return lagoral::ui::RunApplication(argc, argv);
}
