// The window on screens of every common resolution, in device pixels: the
// layout's scaling rule, texts that stay whole, and the real program under
// scaled desktops (offscreen, and under X11 with a window manager when the
// tests run there).

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <map>

#include "form1_fixture.h"
#include "lagoral/layout/form1_controls.h"
#include "placed_controls.h"
#include "probe_report.h"

namespace lagoral::ui::testing {
namespace {

// The layout's font at 96 pixels per inch: character height 11, "0" 13 high.
constexpr int kDesignCharacterHeight = 11;
constexpr int kDesignZeroHeight = 13;

struct Screen {
  int pixelsPerInch;
  double devicePixelRatio;
  double Resolution() const { return pixelsPerInch * devicePixelRatio; }
};
const Screen kScreens[] = {{96, 1},    {120, 1},  {144, 1},   {168, 1}, {192, 1},
                           {96, 1.25}, {96, 1.5}, {96, 1.75}, {96, 2}};

std::string Name(double resolution) { return std::to_string(std::lround(resolution)) + " ppi"; }

// The height of "0" in the window's face at the character height the
// resolution asks for, measured here in a font of the test's own.
int ZeroHeight(const QString& family, double resolution) {
  QFont asked(family);
  asked.setPixelSize(static_cast<int>(std::lround(kDesignCharacterHeight * resolution / 96)));
  asked.setStyleStrategy(QFont::NoFontMerging);
  return QFontMetrics(asked).height();
}

int Scaled(int edge, int zero) {
  return static_cast<int>(std::lround(edge * double(zero) / kDesignZeroHeight));
}

// Every control's rectangle in its parent, by name.
using Places = std::map<QString, QRect>;

Places PlacesOf(const TForm1& form) {
  Places places;
  for (const PlacedControl& c : PlacedControls(form.clientArea())) places[c.name] = c.geometry;
  return places;
}

// Edges scale one by one and round; an edit box is its line height plus 8.
void ExpectScaledPlaces(const Places& design, const Places& actual, int zero,
                        const std::string& screen) {
  ASSERT_EQ(design.size(), layout::kForm1Controls.size());
  ASSERT_EQ(actual.size(), layout::kForm1Controls.size()) << screen;
  for (const auto& [name, r] : design) {
    const QRect& s = actual.at(name);
    const std::string where = screen + " " + name.toStdString();
    EXPECT_EQ(s.x(), Scaled(r.x(), zero)) << where;
    EXPECT_EQ(s.y(), Scaled(r.y(), zero)) << where;
    EXPECT_EQ(s.x() + s.width(), Scaled(r.x() + r.width(), zero)) << where;
    if (name.startsWith("edt")) {
      EXPECT_EQ(s.height(), zero + 8) << where;
    } else {
      EXPECT_EQ(s.y() + s.height(), Scaled(r.y() + r.height(), zero)) << where;
    }
  }
}

const Places& DesignPlaces() {
  static const Places places = PlacesOf(TForm1(ScreenResolution{96, 1}));
  return places;
}

// On every screen the controls follow the rule for its real resolution, the
// window keeps its outer rectangle, and scroll bars show what does not fit.
TEST(ScreenScaling, ControlsFollowTheRuleOnEveryScreen) {
  for (const Screen& screen : kScreens) {
    TForm1 form(ScreenResolution{screen.pixelsPerInch, screen.devicePixelRatio});
    form.show();
    QApplication::processEvents();
    const std::string name = Name(screen.Resolution());
    const int zero = ZeroHeight(QFontInfo(form.clientArea()->font()).family(), screen.Resolution());
    ExpectScaledPlaces(DesignPlaces(), PlacesOf(form), zero, name);
    EXPECT_EQ(form.frameGeometry(), QRect(61, -12, 693, 560)) << name;
    // The lowest panels end at 529, the right column at 681.
    const bool wide = Scaled(681, zero) > form.viewport()->width();
    const bool tall = Scaled(529, zero) > form.viewport()->height();
    EXPECT_EQ(form.horizontalScrollBar()->isVisible(), wide) << name;
    EXPECT_EQ(form.verticalScrollBar()->isVisible(), tall) << name;
  }
}

// Every resolution a keeper's screen may have: each whole number of pixels
// per inch from 72 to 240, and the scaled desktops.
std::vector<Screen> EveryResolution() {
  std::vector<Screen> screens;
  for (int pixelsPerInch = 72; pixelsPerInch <= 240; ++pixelsPerInch)
    screens.push_back({pixelsPerInch, 1});
  for (const Screen& screen : kScreens)
    if (screen.devicePixelRatio != 1) screens.push_back(screen);
  return screens;
}

// Pixels of the area at the top-left of image that differ from its top-left
// pixel, the label's fill.
QRect InkBounds(const QImage& image, const QSize& area) {
  const QRgb fill = image.pixel(0, 0);
  QRect ink;
  for (int y = 0; y < area.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int left = 0, right = area.width() - 1;
    while (left <= right && line[left] == fill) ++left;
    if (left > right) continue;
    while (line[right] == fill) --right;
    ink |= QRect(left, y, right - left + 1, 1);
  }
  return ink;
}

bool SameArea(const QImage& a, const QImage& b, const QSize& area) {
  for (int y = 0; y < area.height(); ++y) {
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), area.width() * sizeof(QRgb)) != 0)
      return false;
  }
  return true;
}

// The label alone, as its panel paints it, at the top-left corner of canvas.
// One canvas serves every label: what lies past the label is left as it was.
void PaintAlone(const TLabel* label, QImage& canvas) {
  QPainter painter(&canvas);
  painter.translate(-label->pos());
  label->paint(painter);
}

// Every label painted at its own size shows exactly what it paints with all
// the room it could want: nothing is cut off and no word goes to a line that
// is not seen. The text's bounds as the font gives them stay inside as well:
// a glyph may cover the last column of its bounds so thinly that it rounds to
// nothing here, and show, cut, on another rasteriser.
TEST(ScreenScaling, EveryLabelShowsItsWholeTextOnEveryScreen) {
  for (const Screen& screen : EveryResolution()) {
    TForm1 form(ScreenResolution{screen.pixelsPerInch, screen.devicePixelRatio});
    const QList<TLabel*> labels = form.findChildren<TLabel*>();
    QSize largest;
    for (const TLabel* label : labels) largest = largest.expandedTo(label->size());
    const QSize room(largest.width() * 2, largest.height() * 3);
    QImage seen(room, QImage::Format_RGB32), roomy(room, QImage::Format_RGB32);
    QStringList cut;
    for (TLabel* label : labels) {
      const QSize size = label->size();
      PaintAlone(label, seen);
      const QSize roomySize(size.width() * 2, size.height() * 3);
      label->resize(roomySize);
      PaintAlone(label, roomy);
      label->resize(size);
      const QRect ink = InkBounds(roomy, roomySize);
      const QFontMetrics metrics(label->font());
      const QString text = label->text();
      const QString visible = text.left(text.lastIndexOf(QRegularExpression("\\S")) + 1);
      const int overstrike = label->font().letterSpacing() > 0 ? 1 : 0;
      const QString name = label->objectName() + " \"" + text + "\"";
      if (!QRect(QPoint(), size).contains(ink) || !SameArea(seen, roomy, size))
        cut << name + " cut";
      else if (metrics.boundingRect(visible).right() + overstrike >= size.width())
        cut << name + " bounds past its edge";
    }
    EXPECT_EQ(cut.join(", ").toStdString(), "") << Name(screen.Resolution());
  }
}

bool UnderX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Xft.dpi for the X server's later clients; an empty value clears it.
void SetXftDpi(const QString& dpi) {
  QStringList args{"-root"};
  if (dpi.isEmpty()) {
    args << "-remove"
         << "RESOURCE_MANAGER";
  } else {
    args << "-f"
         << "RESOURCE_MANAGER"
         << "8s"
         << "-set"
         << "RESOURCE_MANAGER"
         << "Xft.dpi:\t" + dpi + "\n";
  }
  // Without xprop (x11-utils) every case would run at the server's 96 dpi.
  ASSERT_EQ(QProcess::execute("xprop", args), 0) << "xprop (x11-utils) did not set Xft.dpi";
}

// One physical pixel of light bevel at the top and left of Panel1, shade at
// its bottom; the face right inside.
void ExpectOnePixelBevel(const QImage& shot, const QRect& panel, const std::string& where) {
  const QPalette palette = QApplication::palette();
  const QRgb light = palette.color(QPalette::Light).rgb(),
             dark = palette.color(QPalette::Dark).rgb(),
             face = palette.color(QPalette::Button).rgb();
  for (int i = 2; i < 7; ++i) {
    EXPECT_EQ(shot.pixel(panel.x() + i, panel.y()), light) << where;
    EXPECT_EQ(shot.pixel(panel.x() + i, panel.y() + 1), face) << where;
    EXPECT_EQ(shot.pixel(panel.x(), panel.y() + i), light) << where;
    EXPECT_EQ(shot.pixel(panel.x() + 1, panel.y() + i), face) << where;
    EXPECT_EQ(shot.pixel(panel.x() + i, panel.bottom()), dark) << where;
    EXPECT_EQ(shot.pixel(panel.x() + i, panel.bottom() - 1), face) << where;
  }
}

// A picture shows its bitmap's top-left at natural size, pixel for pixel.
void ExpectNaturalSize(const QImage& shot, const QRect& place, const char* bitmap,
                       const std::string& where) {
  const QImage picture = QImage(bitmap).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(picture.isNull());
  const QRect shown = QRect(QPoint(), place.size()) & picture.rect();
  EXPECT_TRUE(shot.copy(shown.translated(place.topLeft())) == picture.copy(shown)) << where;
}

TEST(RealWindow, DeviceExactOnScaledDesktops) {
  struct Case {
    QStringList environment;
    double resolution;
    QString xftDpi;  // X11 only
  };
  std::vector<Case> cases = {
      {{}, 96, {}},
      {{"QT_SCALE_FACTOR=1.25"}, 120, {}},
      {{"QT_SCALE_FACTOR=1.5"}, 144, {}},
      {{"QT_SCALE_FACTOR=1.75"}, 168, {}},
      {{"QT_SCALE_FACTOR=2"}, 192, {}},
      {{"QT_SCREEN_SCALE_FACTORS=1.25"}, 120, {}},
      {{"QT_SCREEN_SCALE_FACTORS=2"}, 192, {}},
      {{"QT_ENABLE_HIGHDPI_SCALING=0", "QT_FONT_DPI=120"}, 120, {}},
      {{"QT_ENABLE_HIGHDPI_SCALING=0", "QT_FONT_DPI=144"}, 144, {}},
      {{"QT_ENABLE_HIGHDPI_SCALING=0", "QT_FONT_DPI=192"}, 192, {}},
  };
  if (UnderX11()) {
    cases.push_back({{}, 144, "144"});
    cases.push_back({{"QT_ENABLE_HIGHDPI_SCALING=0"}, 120, "120"});
    cases.push_back({{"QT_ENABLE_HIGHDPI_SCALING=0"}, 192, "192"});
    cases.push_back({{"QT_SCALE_FACTOR=1.25"}, 150, "120"});
  }
  for (const Case& c : cases) {
    const std::string where = (c.environment.join(' ') + " Xft.dpi " + c.xftDpi).toStdString();
    if (UnderX11()) {
      ASSERT_NO_FATAL_FAILURE(SetXftDpi(c.xftDpi));
    }
    const ProbeReport report = RunProbe(c.environment + QStringList{"LAGORAL_PROBE_FRAME=1"});
    ASSERT_TRUE(Finished(report)) << where;
    const auto value = [&](const char* key) { return report.value(key); };
    EXPECT_EQ(value("device-pixel-ratio"), "1") << where;
    EXPECT_EQ(value("frame"), "61 -12 693 560") << where;
    const int zero = ZeroHeight(value("font-family"), c.resolution);
    ExpectScaledPlaces(DesignPlaces(), report.places, zero, where);
    const QStringList viewport = value("viewport").split(' ');
    ASSERT_EQ(viewport.size(), 4) << where;
    EXPECT_EQ(value("scroll-bars"), QString("%1 %2")
                                        .arg(Scaled(681, zero) > viewport[2].toInt())
                                        .arg(Scaled(529, zero) > viewport[3].toInt()))
        << where;
    ASSERT_FALSE(report.shot.isNull()) << where;
    ExpectOnePixelBevel(report.shot, report.inClient.at("Panel1"), where);
    ExpectNaturalSize(report.shot, report.inClient.at("Image1"), ":/pictures/plants.bmp", where);
    ExpectNaturalSize(report.shot, report.inClient.at("Image2"), ":/pictures/turtle.bmp", where);
  }
  if (UnderX11()) SetXftDpi({});
}

// The taskbar names the window by its icon name, the title. The error box is
// a modal dialog of the main window and asks for no minimise or maximise
// function or button (Motif hints). openbox honours the maximise part but
// offers minimise on every dialog whatever the hints say.
TEST(RealWindow, DesktopSeesTheTitleAndTheErrorBoxIsADialog) {
  if (!UnderX11()) GTEST_SKIP() << "window properties need X11";
  const ProbeReport report = RunProbe({});
  ASSERT_TRUE(Finished(report));
  const auto value = [&](const char* key) { return report.value(key); };
  const QString x11 = value("x11");
  EXPECT_TRUE(x11.contains("WM_ICON_NAME(STRING) = \"Lagoral\"")) << x11.toStdString();
  EXPECT_TRUE(x11.contains("_NET_WM_ICON_NAME(UTF8_STRING) = \"Lagoral\"")) << x11.toStdString();

  const QString box = value("error-box-x11");
  const std::string seen = box.toStdString() + " owner " + value("error-box-owner").toStdString();
  EXPECT_TRUE(box.contains(QRegularExpression("WM_TRANSIENT_FOR\\(WINDOW\\): window id # 0x0*" +
                                              value("error-box-owner") + "( |$)")))
      << seen;
  EXPECT_TRUE(
      box.contains(QRegularExpression("_NET_WM_WINDOW_TYPE\\(ATOM\\) = "
                                      "_NET_WM_WINDOW_TYPE_DIALOG")))
      << seen;
  EXPECT_TRUE(box.contains("_NET_WM_STATE_MODAL")) << seen;
  EXPECT_TRUE(box.contains("_NET_WM_ALLOWED_ACTIONS(ATOM) =")) << seen;
  EXPECT_FALSE(box.contains("_NET_WM_ACTION_MAXIMIZE")) << seen;
  // flags, functions, decorations: minimise and maximise are neither
  // functions (8, 16) nor buttons (32, 64).
  const QRegularExpressionMatch motif =
      QRegularExpression(
          "_MOTIF_WM_HINTS\\(_MOTIF_WM_HINTS\\) = (0x[0-9a-f]+), (0x[0-9a-f]+), "
          "(0x[0-9a-f]+)")
          .match(box);
  ASSERT_TRUE(motif.hasMatch()) << seen;
  EXPECT_EQ(motif.captured(1).toUInt(nullptr, 16) & 3u, 3u) << seen;
  EXPECT_EQ(motif.captured(2).toUInt(nullptr, 16) & (8u | 16u), 0u) << seen;
  EXPECT_EQ(motif.captured(3).toUInt(nullptr, 16) & (32u | 64u), 0u) << seen;
}

}  // namespace
}  // namespace lagoral::ui::testing
