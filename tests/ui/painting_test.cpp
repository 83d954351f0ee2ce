// What the labels and panels put on the screen: the font, text that fits, and
// coloured bands exactly as wide as the labels.

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "form1_fixture.h"
#include "lagoral/layout/palette.h"
#include "lagoral/ui/colours.h"
#include "lagoral/ui/window_font.h"

namespace lagoral::ui::testing {
namespace {

TEST_F(Form1Test, WindowFontIsTheEmbeddedBitmapFace) {
  const QFont font = form().clientArea()->font();
  EXPECT_EQ(QFontInfo(font).family(), "MS Sans Serif");
  EXPECT_EQ(QFontMetrics(font).height(), 13);
  EXPECT_EQ(QFontMetrics(font).ascent(), 11);
  EXPECT_EQ(form().edt1->height(), 21);
}

// Labels whose text is wider than the label, or loses a word to a second line.
// Bold text is drawn twice, one pixel apart: one pixel more.
QStringList Overflowing(TForm1& form) {
  QStringList overflowing;
  for (const TLabel* label : form.findChildren<TLabel*>()) {
    const QString text = label->text();
    const QString visible = text.left(text.lastIndexOf(QRegularExpression("\\S")) + 1);
    const int bold = label->font().letterSpacing() > 0 || label->font().bold() ? 1 : 0;
    if (QFontMetrics(label->font()).horizontalAdvance(visible) + bold > label->width() ||
        label->lines().size() != 1) {
      overflowing << label->objectName() + ": " + text;
    }
  }
  return overflowing;
}

TEST_F(Form1Test, EveryLabelTextFitsItsWidth) {
  EXPECT_EQ(form().findChildren<TLabel*>().size(), 131);
  EXPECT_EQ(Overflowing(form()).join(" / ").toStdString(), "");
}

// Where the bitmap face cannot be used, the outline stand-in fits as well.
TEST(StandInFont, EveryLabelTextFitsItsWidth) {
  const ScreenResolution screens[] = {{96, 2.0}, {96, 1.25}, {120, 1.0}};
  for (const ScreenResolution& screen : screens) {
    TForm1 form(screen);
    EXPECT_FALSE(IsBitmapFace(form.clientArea()->font()));
    EXPECT_EQ(Overflowing(form).join(" / ").toStdString(), "")
        << screen.pixelsPerInch << " " << screen.devicePixelRatio;
  }
}

QImage Grab(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A coloured band covers exactly its label's stored width, whatever its text.
TEST_F(Form1Test, ColouredBandsAreExactlyAsWideAsTheirLabels) {
  const QPalette& palette = form().palette();
  const struct {
    const char* panel;
    const char* label;
    QColor colour;
    int width;
  } cases[] = {
      {"Panel3", "Label43", palette.color(QPalette::HighlightedText), 184},
      {"Panel12", "Label96", palette.color(QPalette::Midlight), 234},
      {"Panel12", "Label97", palette.color(QPalette::Midlight), 233},
      {"Panel13", "Label98", QColor(128, 128, 0), 81},
  };
  for (const auto& c : cases) {
    const QImage image = Grab(Control(c.panel));
    const TLabel* label = Control<TLabel>(c.label);
    const int first = label->x(), last = label->x() + c.width - 1;
    for (int y = label->y(); y < label->y() + label->height(); ++y) {
      EXPECT_EQ(QColor(image.pixel(first, y)), c.colour) << c.label << " row " << y;
      EXPECT_EQ(QColor(image.pixel(last, y)), c.colour) << c.label << " row " << y;
      if (last + 1 < image.width()) {
        EXPECT_NE(QColor(image.pixel(last + 1, y)), c.colour) << c.label << " row " << y;
      }
    }
  }
}

// "  Tartarugas :": bold white text on an olive band, after its two spaces.
TEST_F(Form1Test, LeadingSpacesShowInsideTheBand) {
  const QImage image = Grab(Control("Panel13"));
  const TLabel* label = Control<TLabel>("Label98");
  const int spaces = QFontMetrics(label->font()).horizontalAdvance("  ");
  ASSERT_GT(spaces, 0);
  int white = 0;
  for (int y = 0; y < label->height(); ++y) {
    for (int x = label->x(); x < label->x() + label->width(); ++x) {
      const QColor pixel(image.pixel(x, y));
      if (x < label->x() + spaces) {
        EXPECT_EQ(pixel, QColor(128, 128, 0)) << x << "," << y;
      }
      if (pixel == Qt::white) ++white;
    }
  }
  EXPECT_GT(white, 50);
}

// The layout's classic values are the classic scheme Qt's "Windows" style
// draws in: the window looks as that style made it look, and the page and
// the Windows window's fixed colours, drawn from the same palette, agree.
TEST(ClassicPalette, IsTheWindowsStylesStandardPalette) {
  const std::unique_ptr<QStyle> style(QStyleFactory::create("Windows"));
  ASSERT_NE(style, nullptr);
  const QPalette standard = style->standardPalette();
  const QPalette classic = ClassicPalette(QPalette(Qt::red));
  for (const layout::PaletteColour& entry : layout::kPalette) {
    for (const QPalette::ColorRole role : PaletteRolesOf(entry.system)) {
      for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_EQ(classic.color(group, role), standard.color(group, role))
            << entry.name << " " << role;
      }
    }
  }
  EXPECT_EQ(QApplication::palette().color(QPalette::Button), standard.color(QPalette::Button));
}

TEST_F(Form1Test, PanelsHaveARaisedOnePixelBevel) {
  QWidget* panel = Control("Panel6");
  const QImage image = Grab(panel);
  const QPalette& palette = form().palette();
  const int r = panel->width() - 1, b = panel->height() - 1;
  const struct {
    int x, y;
    QPalette::ColorRole role;
  } pixels[] = {
      {0, 0, QPalette::Light},     {4, 0, QPalette::Light},          {0, b - 1, QPalette::Light},
      {r - 1, 0, QPalette::Light}, {r, 0, QPalette::Dark},           {0, b, QPalette::Dark},
      {r, b, QPalette::Dark},      {r, 5, QPalette::Dark},           {5, b, QPalette::Dark},
      {1, 1, QPalette::Button},    {r - 1, b - 1, QPalette::Button},
  };
  for (const auto& p : pixels) {
    EXPECT_EQ(QColor(image.pixel(p.x, p.y)), palette.color(p.role)) << p.x << "," << p.y;
  }
}

// A box draws its own border: the same pixels as the style's sunken edit box
// with the same text, colours and font, the text at the same place.
TEST_F(Form1Test, EditBoxesLookLikeTheStylesSunkenBox) {
  const TEdit* model = form().edt1;
  const QString texts[] = {"", "72", "-1,23456789012345E-3000", "1234567890123456789012345"};
  for (const QString& text : texts) {
    for (const bool fromEnd : {false, true}) {
      TEdit box(nullptr);
      QLineEdit styled;
      for (QLineEdit* e : {static_cast<QLineEdit*>(&box), &styled}) {
        e->setPalette(model->palette());
        e->setFont(model->font());
        e->resize(model->size());
        e->setText(text);
        e->setCursorPosition(fromEnd ? int(text.size()) : 0);
      }
      EXPECT_EQ(Grab(&box), Grab(&styled)) << text.toStdString() << (fromEnd ? " end" : "");
    }
  }
}

}  // namespace
}  // namespace lagoral::ui::testing
