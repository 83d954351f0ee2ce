#include "lagoral/ui/device_pixels.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <vector>

#include "lagoral/layout/screen_scaling.h"
#include "lagoral/ui/wayland_outputs.h"

namespace lagoral::ui {
namespace {

struct KeptScale {
  double global = 1;
  QString perScreen;      // "name=factor;..." or "factor;..." by screen position
  double compositor = 1;  // the Wayland output's scale that Qt is told to undo
};

KeptScale& Kept() {
  static KeptScale kept;
  return kept;
}

double Positive(const QString& text, double fallback) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  return ok && value > 0 && value < 64 ? value : fallback;
}

}  // namespace

void DrawInDevicePixels(int argc, char** argv) {
  KeptScale& kept = Kept();
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
    kept.global = Positive(qEnvironmentVariable("QT_SCALE_FACTOR"), 1);
  kept.perScreen = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  // With its own scaling off, Qt reports the platform's resolution (Xft.dpi,
  // QT_FONT_DPI, the system's scale on Windows) as the logical resolution, on
  // Qt 6.4 as on 6.8.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  // Qt draws a Wayland window at its output's scale even so. A global factor
  // of its own, the inverse of that scale, brings the window back to device
  // pixels: Qt multiplies the two, 6.4 and 6.8 alike. (Per-screen factors
  // by position, which did it on 6.4, are ignored by 6.8.) The output's scale
  // then goes into the screen's resolution by DesktopScale.
  const std::vector<double> outputScales =
      QtWillUseWayland(argc, argv) ? WaylandOutputScales() : std::vector<double>{};
  // Qt's primary screen is the first output; a window on another output of
  // another scale is scaled by the compositor. (The inverse of 1.25, 1.5 or
  // 1.75 written to 17 digits times the scale is exactly 1.)
  if (!outputScales.empty() && outputScales.front() != 1) {
    kept.compositor = outputScales.front();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(1.0 / kept.compositor, 'g', 17));
  }
}

int WholeUnitPixels() { return layout::WholeUnitPixels(Kept().compositor); }

double DesktopScale(const QScreen* screen) {
  const KeptScale& kept = Kept();
  double own = 1;
  const QStringList entries = kept.perScreen.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  const QList<QScreen*> screens = QGuiApplication::screens();
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const QString& entry = entries[i];
    const qsizetype equals = entry.indexOf(QLatin1Char('='));
    if (equals < 0) {
      if (i < screens.size() && screens[i] == screen) own = Positive(entry, 1);
    } else if (screen && entry.left(equals) == screen->name()) {
      own = Positive(entry.mid(equals + 1), 1);
    }
  }
  return kept.global * own * kept.compositor;
}

void ScaleApplicationFont(double scale) {
  if (scale == 1) return;
  QFont font = QApplication::font();
  if (font.pixelSize() > 0) {
    font.setPixelSize(qRound(font.pixelSize() * scale));
  } else {
    font.setPointSizeF(font.pointSizeF() * scale);
  }
  QApplication::setFont(font);
}

}  // namespace lagoral::ui
