// The real window program with a start-up routine (Qt's pre-routine hook)
// that, once the main window is up, reports what the screen shows: the
// resolution Qt runs at, the window's outer rectangle, the font, every
// control's rectangle in device pixels, the scroll bars, and a picture of the
// client area. Under X11 it also reports the window properties the desktop
// reads, opens the error box and reports the box's. On a Wayland desktop
// (weston), with $LAGORAL_PROBE_SCREENSHOTS naming a folder, it takes a
// picture of the whole screen there once the compositor shows the window.
// Then it closes the window.
//
// Output: one "key=value" line each; picture to $LAGORAL_PROBE_SHOT if set.
// Every wait for what the desktop does has a limit far beyond a busy
// machine's pace; one that runs out says so ("wait-ran-out=...").

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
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

#include "image_search.h"
#include "lagoral/layout/form1_properties.h"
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
  xprop.waitForFinished(-1);
  return QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed().replace('\n', " | ");
}

// How long a wait here may last: only a limit on a wait for what never
// comes, far beyond what a busy machine takes for what does.
constexpr int kHangGuardMs = 120000;

// A wait that ran out: what it waited for and what it saw last, for the test
// to fail on (one line each).
void ReportRanOut(const char* what, const QString& seen) {
  Report("wait-ran-out", QStringLiteral("%1; last saw: %2").arg(QLatin1String(what), seen));
}

// Waits (handling events) until done() holds. If it never does, reports
// that with seen() and returns false: nothing may go on as if it had come.
template <class Done, class Seen>
bool WaitUntil(const char* what, Done done, Seen seen) {
  if (QTest::qWaitFor(done, kHangGuardMs)) return true;
  ReportRanOut(what, seen());
  return false;
}

// Whether a window manager runs: it names its check window on the root.
bool WindowManagerRuns() {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"});
  xprop.waitForFinished(-1);
  return xprop.readAllStandardOutput().contains("window id");
}

// The box's properties once a window manager has taken it: openbox sets the
// allowed actions as it takes a window, before the window state it sets when
// it shows it; other managers (weston's) set only the state.
QString ManagedProperties(WId window, const QStringList& names) {
  QString properties = Properties(window, names);
  if (!WindowManagerRuns()) return properties;
  QString state;
  WaitUntil(
      "the window manager takes the error box (_NET_WM_ALLOWED_ACTIONS or WM_STATE)",
      [&] {
        properties = Properties(window, names);
        state = Properties(window, {"WM_STATE"});
        return properties.contains(QLatin1String("_NET_WM_ALLOWED_ACTIONS(ATOM) =")) ||
               state.contains(QLatin1String("window state:"));
      },
      [&] { return properties + " | " + state; });
  return properties;
}

void ReportErrorBox(TForm1& form) {
  QTimer::singleShot(0, [&form] {
    QMessageBox* box = nullptr;
    WaitUntil(
        "the error box opens",
        [&] {
          box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
          return box != nullptr;
        },
        [] {
          const QWidget* modal = QApplication::activeModalWidget();
          return modal ? QString::fromLatin1(modal->metaObject()->className())
                       : QStringLiteral("no modal window");
        });
    if (!box) {
      Report("error-box", QStringLiteral("none"));
      return;
    }
    if (!WaitUntil(
            "the error box is exposed", [box] { return box->windowHandle()->isExposed(); },
            [box] { return QStringLiteral("not exposed, visible %1").arg(box->isVisible()); }))
      Report("error-box-exposed", QStringLiteral("no"));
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

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// weston-screenshooter writes wayland-screenshot-*.png into its working
// folder; grim (wlroots compositors: $LAGORAL_PROBE_SCREENSHOOTER=grim)
// writes the file it is given.
QString TakeScreenshot(QDir folder) {
  for (const QString& old : folder.entryList({"wayland-screenshot-*.png"})) folder.remove(old);
  QProcess shooter;
  shooter.setWorkingDirectory(folder.path());
  const bool grim = qEnvironmentVariable("LAGORAL_PROBE_SCREENSHOOTER") == QLatin1String("grim");
  if (grim) {
    shooter.start(QStringLiteral("grim"),
                  {folder.filePath(QStringLiteral("wayland-screenshot-grim.png"))});
  } else {
    shooter.start(QStringLiteral("weston-screenshooter"), {});
  }
  if (!shooter.waitForFinished(-1) || shooter.exitCode() != 0) return {};
  const QStringList taken = folder.entryList({"wayland-screenshot-*.png"});
  return taken.isEmpty() ? QString() : folder.filePath(taken.front());
}

// Whether a picture of the screen shows any pixel of this colour.
bool Shows(const QImage& screen, QRgb colour) {
  const QImage image = screen.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] & 0xffffff) == (colour & 0xffffff)) return true;
  }
  return false;
}

// The compositor shows the window some frames after it is exposed: waits
// (while Qt keeps drawing) until a picture of the screen holds the window as
// the program drew it (on Wayland) or at least the aqua of its dimension
// boxes (an X11 window through Xwayland, which the compositor may scale),
// then keeps that picture, and the program's own picture of the window.
void ReportScreenshot(TForm1& form, const QString& folder) {
  const QImage window = form.grab().toImage();
  window.save(QDir(folder).filePath(QStringLiteral("window.png")));
  const QRgb aqua = form.edt1->palette().color(QPalette::Base).rgb();
  QString taken, seen;
  const bool shown = WaitUntil(
      OnWayland() ? "the screen shows the window as drawn" : "the screen shows the window's aqua",
      [&] {
        taken = TakeScreenshot(QDir(folder));
        const QImage screen(taken);
        seen = screen.isNull() ? QStringLiteral("no screenshot")
                               : QStringLiteral("a screen of %1 x %2 without it")
                                     .arg(screen.width())
                                     .arg(screen.height());
        return !screen.isNull() &&
               (OnWayland() ? lagoral::ui::testing::FindImage(screen, window).has_value()
                            : Shows(screen, aqua));
      },
      [&] { return seen; });
  if (!shown) {
    Report("screenshot", QStringLiteral("none"));
    return;
  }
  const QString kept = QDir(folder).filePath(QStringLiteral("screen.png"));
  QFile::remove(kept);
  QFile::rename(taken, kept);
  Report("screenshot", kept);
}

void ReportWindow(TForm1& form) {
  const QScreen* screen = form.screen();
  Report("device-pixel-ratio", QString::number(form.devicePixelRatioF()));
  Report("logical-dpi", QString::number(screen->logicalDotsPerInch()));
  const lagoral::ui::ScreenResolution laidOutFor = lagoral::ui::PrimaryScreenResolution();
  Report("resolution", QString::number(laidOutFor.pixelsPerInch * laidOutFor.devicePixelRatio));
  Report("platform", QGuiApplication::platformName());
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
  const QString screenshots = qEnvironmentVariable("LAGORAL_PROBE_SCREENSHOTS");
  if (!screenshots.isEmpty()) ReportScreenshot(form, screenshots);
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    Report("x11", Properties(form.winId(), {"WM_ICON_NAME", "_NET_WM_ICON_NAME"}));
    ReportErrorBox(form);
  }
}

// What the start-up watch saw of the main window.
QString StartUpSeen(TForm1* form) {
  if (!form) return QStringLiteral("no main window");
  return QStringLiteral("device pixel ratio %1, exposed %2, active %3")
      .arg(form->devicePixelRatioF())
      .arg(form->windowHandle() && form->windowHandle()->isExposed())
      .arg(form->isActiveWindow());
}

void WatchStartUp() {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, guard = QDeadlineTimer(kHangGuardMs)] {
    TForm1* form = MainWindow();
    // A Wayland compositor activates a window only for a seat with a keyboard;
    // a headless one may have none.
    // At a fractional scale the compositor names the scale after the window
    // is shown: until then Qt draws at the whole scale above it, which the
    // program's factor does not undo ($LAGORAL_PROBE_DEVICE_PIXELS waits).
    const bool settled = !qEnvironmentVariableIsSet("LAGORAL_PROBE_DEVICE_PIXELS") ||
                         (form && form->devicePixelRatioF() == 1);
    const bool shown = form && settled &&
                       (OnWayland() ? form->windowHandle() && form->windowHandle()->isExposed()
                                    : form->isActiveWindow());
    if (!shown && !guard.hasExpired()) return;
    timer->stop();
    timer->deleteLater();
    if (!shown) {
      ReportRanOut(OnWayland() ? "the main window is exposed" : "the main window is active",
                   StartUpSeen(form));
      QCoreApplication::exit(1);
      return;
    }
    // Under a window manager the frame's thickness arrives with its first
    // events, and the program then puts its frame where the layout says:
    // reported once it is there, for a test that checks the place
    // ($LAGORAL_PROBE_FRAME). Only for such a test: a manager whose frame
    // counts more than it draws never gives that place (weston 14's
    // Xwayland adds a 32-pixel shadow to each side of its frame's extents).
    if (qEnvironmentVariableIsSet("LAGORAL_PROBE_FRAME") &&
        QGuiApplication::platformName() == QLatin1String("xcb") && WindowManagerRuns()) {
      const auto& outer = lagoral::layout::kForm1.outer;
      const QRect frame(outer.left, outer.top, outer.width, outer.height);
      WaitUntil(
          "the frame at the layout's place and size",
          [&] { return form->frameGeometry() == frame; },
          [&] {
            return QStringLiteral("frame %1, client %2")
                .arg(Rect(form->frameGeometry()), Rect(form->geometry()));
          });
    }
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
