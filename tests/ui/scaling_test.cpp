// The layout on a screen of another logical resolution.

#include <cmath>
#include <map>

#include "form1_fixture.h"
#include "lagoral/ui/screen_scaling.h"

namespace lagoral::ui::testing {
namespace {

TEST(ScreenScaling, FontHeightFollowsTheResolution) {
  const struct {
    int pixelsPerInch, height;
  } cases[] = {{96, -11}, {120, -14}, {144, -17}, {72, -8}, {192, -22}};
  for (const auto& c : cases)
    EXPECT_EQ(ScaledFontHeight(-11, c.pixelsPerInch, 96), c.height) << c.pixelsPerInch;
}

std::map<QString, QRect> Places(TForm1& form) {
  std::map<QString, QRect> places;
  for (QWidget* w : form.clientArea()->findChildren<QWidget*>()) {
    if (!w->objectName().isEmpty()) places[w->objectName()] = w->geometry();
  }
  return places;
}

int Scaled(int edge, double ratio) { return static_cast<int>(std::lround(edge * ratio)); }

// At 120 pixels per inch every edge scales by the height of "0" in the larger
// font over 13; edit boxes keep their own rule, line height plus 8. The window
// keeps its place and size.
TEST(ScreenScaling, At120PixelsPerInchEdgesScaleByTheHeightOfZero) {
  TForm1 design(ScreenResolution{96, 1.0});
  TForm1 large(ScreenResolution{120, 1.0});
  // An edit box is as high as the line of the font plus 8.
  const int zero = large.edt1->height() - 8;
  ASSERT_GT(zero, 13);
  const double ratio = zero / 13.0;

  const auto before = Places(design);
  const auto after = Places(large);
  ASSERT_EQ(before.size(), 186u);
  ASSERT_EQ(after.size(), 186u);
  for (const auto& [name, r] : before) {
    const QRect& s = after.at(name);
    const bool edit = name.startsWith("edt");
    EXPECT_EQ(s.left(), Scaled(r.x(), ratio)) << name.toStdString();
    EXPECT_EQ(s.top(), Scaled(r.y(), ratio)) << name.toStdString();
    EXPECT_EQ(s.x() + s.width(), Scaled(r.x() + r.width(), ratio)) << name.toStdString();
    EXPECT_EQ(s.height(), edit ? zero + 8 : Scaled(r.y() + r.height(), ratio) - s.top())
        << name.toStdString();
  }
  large.show();
  QApplication::processEvents();
  EXPECT_EQ(large.frameGeometry(), QRect(61, -12, 693, 560));
}

}  // namespace
}  // namespace lagoral::ui::testing
