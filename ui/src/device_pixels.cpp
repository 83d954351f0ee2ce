#include "lagoral/ui/device_pixels.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QStringList>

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

void DrawInDevicePixels() {
  KeptScale& kept = Kept();
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
    kept.global = Positive(qEnvironmentVariable("QT_SCALE_FACTOR"), 1);
  kept.perScreen = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  // With its own scaling off, Qt reports the platform's resolution (Xft.dpi,
  // QT_FONT_DPI, the system's scale on Windows) as the logical resolution.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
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
