// The real program on a Wayland desktop: a headless weston with one output at
// a whole scale (run_under_weston.sh names it in LAGORAL_OUTPUT_SCALE), the
// window on Qt's Wayland platform as Qt chooses it when both WAYLAND_DISPLAY
// and DISPLAY are set, and on X11 through Xwayland. What the compositor shows
// is read from its screenshots; the reference for the same resolution is the
// window under X11 on Xvfb.

#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "image_search.h"
#include "probe_report.h"

namespace lagoral::ui::testing {
namespace {

int OutputScale() { return qEnvironmentVariableIntValue("LAGORAL_OUTPUT_SCALE"); }

bool OnWeston() { return OutputScale() > 0 && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"); }

// The window under X11 on a virtual screen, Qt's factor giving the resolution.
ProbeReport UnderXvfb(int scale) {
  return RunProbe({"QT_QPA_PLATFORM=xcb", "QT_SCALE_FACTOR=" + QString::number(scale)},
                  {LAGORAL_XVFB_RUN, "-a", "-s", "-screen 0 2048x1536x24"});
}

QRect RectOf(const QString& text) {
  const QStringList f = text.split(' ');
  return f.size() == 4 ? QRect(f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt()) : QRect();
}

// The box of a label's strong ink: pixels at least half as far from its fill
// (its top-left pixel) as its farthest pixel, which leaves out the faint
// edges that hinting and antialiasing settings shift.
QRect InkBox(const QImage& label) {
  const QImage rgb = label.convertToFormat(QImage::Format_RGB32);
  const QRgb fill = rgb.pixel(0, 0);
  const auto distance = [fill](QRgb c) {
    return std::abs(qRed(c) - qRed(fill)) + std::abs(qGreen(c) - qGreen(fill)) +
           std::abs(qBlue(c) - qBlue(fill));
  };
  int farthest = 0;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) farthest = std::max(farthest, distance(rgb.pixel(x, y)));
  QRect ink;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x)
      if (farthest > 0 && 2 * distance(rgb.pixel(x, y)) >= farthest) ink |= QRect(x, y, 1, 1);
  return ink;
}

// The longest run of this exact colour along a row of the picture.
int LongestRun(const QImage& image, QRgb colour) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  int longest = 0;
  for (int y = 0; y < rgb.height(); ++y) {
    int run = 0;
    for (int x = 0; x < rgb.width(); ++x) {
      run = (rgb.pixel(x, y) & 0xffffff) == (colour & 0xffffff) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

// At every whole scale the compositor shows the program's own pixels one for
// one (a buffer of the output's scale, drawn at the output's resolution), laid
// out as under X11 at that resolution, in the same faces, each label's glyphs
// the same as X11's. At scale 1 Qt's own title bar and borders do not make
// the window scroll: the outer size grows instead.
TEST(WaylandWindow, DrawnInTheOutputsOwnPixels) {
  if (!OnWeston()) GTEST_SKIP() << "needs run_under_weston.sh";
  const int scale = OutputScale();
  QTemporaryDir shots;
  // No platform named: Qt's own choice on a desktop that offers both.
  const ProbeReport wl =
      RunProbe({"QT_QPA_PLATFORM=", "LAGORAL_PROBE_SCREENSHOTS=" + shots.path()});
  ASSERT_TRUE(Finished(wl));
  EXPECT_EQ(wl.value("platform").toStdString(), "wayland");
  EXPECT_EQ(wl.value("device-pixel-ratio").toStdString(), "1");
  EXPECT_EQ(wl.value("resolution").toInt(), 96 * scale);

  const QImage screen(wl.value("screenshot"));
  const QImage window(shots.filePath("window.png"));
  ASSERT_FALSE(screen.isNull()) << wl.value("screenshot").toStdString();
  ASSERT_FALSE(window.isNull());
  EXPECT_EQ(screen.size(), QSize(1024, 768) * scale);
  const std::optional<QPoint> at = FindImage(screen, window);
  ASSERT_TRUE(at.has_value()) << "the window is not shown pixel for pixel";

  // The outer size holds the controls' client extent at 96 ppi (681 x 529)
  // beside Qt's decorations; Qt keeps a buffer a whole number of scales wide.
  const QRect frame = RectOf(wl.value("frame"));
  const QSize decorations = frame.size() - window.size();
  const QSize least = QSize(681, 529) + decorations;
  EXPECT_GE(frame.width(), std::max(693, least.width()));
  EXPECT_LT(frame.width(), std::max(693, least.width()) + scale);
  EXPECT_GE(frame.height(), std::max(560, least.height()));
  EXPECT_LT(frame.height(), std::max(560, least.height()) + scale);
  const QRect viewport = RectOf(wl.value("viewport"));
  if (scale == 1) {
    EXPECT_EQ(wl.value("scroll-bars").toStdString(), "0 0");
    EXPECT_GE(viewport.width(), 681);
    EXPECT_GE(viewport.height(), 529);
  }

  const ProbeReport x11 = UnderXvfb(scale);
  ASSERT_TRUE(Finished(x11));
  EXPECT_EQ(x11.value("platform").toStdString(), "xcb");
  EXPECT_EQ(wl.value("font-family").toStdString(), x11.value("font-family").toStdString());
  EXPECT_EQ(wl.value("font-pixel-size").toInt(), x11.value("font-pixel-size").toInt());
  EXPECT_TRUE(wl.places == x11.places) << "not laid out as under X11 at " << 96 * scale << " ppi";
  QStringList differ, hidden;
  for (const auto& [name, place] : wl.inClient) {
    if (!name.startsWith("Label")) continue;
    if (!viewport.contains(place)) {
      hidden << name;
      continue;
    }
    // Glyphs of the same size at the same places, to a pixel of hinting.
    const QRect shown = InkBox(screen.copy(place.translated(*at)));
    const QRect x11Ink = InkBox(x11.shot.copy(x11.inClient.at(name)));
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    if (shown.isEmpty() || !near(shown.left(), x11Ink.left()) ||
        !near(shown.right(), x11Ink.right()) || !near(shown.top(), x11Ink.top()) ||
        !near(shown.bottom(), x11Ink.bottom()))
      differ << QStringLiteral("%1 (%2,%3 %4x%5 under X11: %6,%7 %8x%9)")
                    .arg(name)
                    .arg(shown.x())
                    .arg(shown.y())
                    .arg(shown.width())
                    .arg(shown.height())
                    .arg(x11Ink.x())
                    .arg(x11Ink.y())
                    .arg(x11Ink.width())
                    .arg(x11Ink.height());
  }
  EXPECT_EQ(differ.join(", ").toStdString(), "");
  if (scale == 1) {
    EXPECT_EQ(hidden.join(' ').toStdString(), "");
  }
}

// Where the program cannot undo Qt's scaling (Qt falls back to Wayland after
// X11, which it was asked for first), Qt draws the window at the output's
// scale: then in an outline face, never the one-strike bitmap face drawn at
// one scale and spaced at another.
TEST(WaylandWindow, QtsOwnScaleNeverDrawsTheBitmapFace) {
  if (!OnWeston()) GTEST_SKIP() << "needs run_under_weston.sh";
  const int scale = OutputScale();
  QTemporaryDir shots;
  const ProbeReport wl = RunProbe(
      {"QT_QPA_PLATFORM=xcb;wayland", "DISPLAY=", "LAGORAL_PROBE_SCREENSHOTS=" + shots.path()});
  ASSERT_TRUE(Finished(wl));
  EXPECT_EQ(wl.value("platform").toStdString(), "wayland");
  EXPECT_EQ(wl.value("device-pixel-ratio").toInt(), scale);
  if (scale != 1) {
    EXPECT_NE(wl.value("font-family").toStdString(), "MS Sans Serif");
  }
  EXPECT_FALSE(QImage(wl.value("screenshot")).isNull()) << "the window is not shown as drawn";
}

// An X11 window through Xwayland: laid out at X11's resolution (96 ppi) and
// scaled by the compositor to the output's scale.
TEST(WaylandWindow, ThroughXwaylandScaledByTheCompositor) {
  if (!OnWeston()) GTEST_SKIP() << "needs run_under_weston.sh";
  const int scale = OutputScale();
  QTemporaryDir shots;
  const ProbeReport xw =
      RunProbe({"QT_QPA_PLATFORM=xcb", "LAGORAL_PROBE_SCREENSHOTS=" + shots.path()});
  ASSERT_TRUE(Finished(xw));
  EXPECT_EQ(xw.value("platform").toStdString(), "xcb");
  EXPECT_EQ(xw.value("device-pixel-ratio").toStdString(), "1");
  const ProbeReport x11 = UnderXvfb(1);
  ASSERT_TRUE(Finished(x11));
  EXPECT_TRUE(xw.places == x11.places) << "not laid out as under X11 at 96 ppi";

  const QImage screen(xw.value("screenshot"));
  const QImage window(shots.filePath("window.png"));
  ASSERT_FALSE(screen.isNull()) << xw.value("screenshot").toStdString();
  // The inside of the aqua dimension boxes, as drawn and as shown: the
  // compositor's smooth scaling blends one source pixel at each end.
  const QRgb aqua = qRgb(0, 255, 255);
  const int drawn = LongestRun(window, aqua);
  ASSERT_GT(drawn, 0);
  const int shown = LongestRun(screen, aqua);
  EXPECT_LE(shown, drawn * scale);
  EXPECT_GE(shown, drawn * scale - 2 * (scale - 1));
  if (scale == 1) {
    // X11 places the window at the layout's place, its top under weston's
    // panel: what lies below shows pixel for pixel.
    const QImage below = window.copy(0, 64, window.width(), window.height() - 64);
    EXPECT_TRUE(FindImage(screen, below).has_value());
  }
}

// At a fractional scale (sway headless, run_under_sway.sh) Qt 6.5 and later
// draw at the output's own scale, which the program undoes: the compositor
// shows the program's pixels one for one, the window laid out as under X11
// at the scale's resolution, in the outline face, and as many pixels across
// as make whole units of the compositor, so that nothing is resampled.
TEST(FractionalWindow, DrawnInTheOutputsOwnPixels) {
  const double scale = qEnvironmentVariable("LAGORAL_FRACTIONAL_SCALE").toDouble();
  if (scale <= 0 || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    GTEST_SKIP() << "needs run_under_sway.sh";
  QTemporaryDir shots;
  const ProbeReport wl =
      RunProbe({"QT_QPA_PLATFORM=wayland", "LAGORAL_PROBE_DEVICE_PIXELS=1",
                "LAGORAL_PROBE_SCREENSHOOTER=grim", "LAGORAL_PROBE_SCREENSHOTS=" + shots.path()});
  ASSERT_TRUE(Finished(wl));
  EXPECT_EQ(wl.value("platform").toStdString(), "wayland");
  EXPECT_EQ(wl.value("device-pixel-ratio").toStdString(), "1");
  const int resolution = static_cast<int>(std::lround(96 * scale));
  EXPECT_EQ(wl.value("resolution").toInt(), resolution);
  EXPECT_NE(wl.value("font-family").toStdString(), "MS Sans Serif");

  const QImage screen(wl.value("screenshot"));
  const QImage window(shots.filePath("window.png"));
  ASSERT_FALSE(screen.isNull()) << "the window is not shown pixel for pixel";
  ASSERT_FALSE(window.isNull());
  ASSERT_TRUE(FindImage(screen, window).has_value()) << "the window is not shown pixel for pixel";
  // 1.25: 5 pixels are 4 units; 1.5: 3 are 2; 1.75: 7 are 4.
  const int n = static_cast<int>(std::lround(scale * 120));
  const int step = n / std::gcd(n, 120);
  const QRect frame = RectOf(wl.value("frame"));
  EXPECT_EQ(frame.width() % step, 0) << frame.width();
  EXPECT_EQ(frame.height() % step, 0) << frame.height();

  const ProbeReport x11 =
      RunProbe({"QT_QPA_PLATFORM=xcb", "QT_SCALE_FACTOR=" + QString::number(scale)},
               {LAGORAL_XVFB_RUN, "-a", "-s", "-screen 0 2048x1536x24"});
  ASSERT_TRUE(Finished(x11));
  EXPECT_EQ(x11.value("resolution").toInt(), resolution);
  EXPECT_EQ(wl.value("font-family").toStdString(), x11.value("font-family").toStdString());
  EXPECT_EQ(wl.value("font-pixel-size").toInt(), x11.value("font-pixel-size").toInt());
  EXPECT_TRUE(wl.places == x11.places) << "not laid out as under X11 at " << resolution << " ppi";
}

}  // namespace
}  // namespace lagoral::ui::testing
