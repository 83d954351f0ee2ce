#include "lagoral/ui/device_pixels.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "lagoral/ui/wayland_outputs.h"

namespace lagoral::ui {
namespace {

struct KeptScale {
  double global = 1;
  QString perScreen;  // "name=factor;..." or "factor;..." by screen position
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
  // QT_FONT_DPI, the system's scale on Windows) as the logical resolution.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  // Qt draws a Wayland window at its output's scale even so. A screen factor
  // of its own, the inverse of each output's scale, brings the window back to
  // device pixels, and makes Qt report the output's real resolution as the
  // screen's logical resolution (96 times the scale).
  const std::vector<int> outputScales =
      QtWillUseWayland(argc, argv) ? WaylandOutputScales() : std::vector<int>{};
  if (std::any_of(outputScales.begin(), outputScales.end(), [](int s) { return s != 1; })) {
    QStringList inverse;
    for (int scale : outputScales) inverse << QString::number(1.0 / scale, 'g', 17);
    qputenv("QT_SCREEN_SCALE_FACTORS", inverse.join(QLatin1Char(';')).toLatin1());
  }
}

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
  return kept.global * own;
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
