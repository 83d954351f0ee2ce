// Scaling the layout to another screen: the font by the resolution, each edge
// by the height of "0", rounded on its own; edit boxes by the line height.

#include "lagoral/layout/screen_scaling.h"

#include <gtest/gtest.h>

#include <ostream>

namespace lagoral::layout {

void PrintTo(const Place& p, std::ostream* os) {
  *os << "{" << p.left << ", " << p.top << ", " << p.width << ", " << p.height << "}";
}

namespace {

TEST(ScreenScaling, RoundsHalvesAwayFromZero) {
  const struct {
    int a, b, c, result;
  } cases[] = {
      {8, 16, 13, 10},                 // 9.85
      {24, 16, 13, 30},                // 29.5
      {37, 16, 13, 46},                // 45.5
      {1, 1, 2, 1},                    // 0.5
      {-1, 1, 2, -1},                  // -0.5
      {1, -1, 2, -1},                  // -0.5
      {3, 1, -2, -2},                  // -1.5
      {-3, 1, -2, 2},                  // 1.5
      {2000000000, 3, 4, 1500000000},  // the product passes the int range
      {0, 5, 7, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MulDivRounded(c.a, c.b, c.c), c.result) << c.a << " * " << c.b << " / " << c.c;
}

TEST(ScreenScaling, FontHeightFollowsTheResolution) {
  const struct {
    double pixelsPerInch;
    int height;
  } cases[] = {{96, -11},  {120, -14}, {144, -17},  // -13.75, -16.5 away from zero
               {168, -19}, {192, -22}, {72, -8},   {84, -10}, {96 * 1.25, -14}};
  for (const auto& c : cases)
    EXPECT_EQ(ScaledFontHeight(-11, c.pixelsPerInch, 96), c.height) << c.pixelsPerInch;
}

TEST(ScreenScaling, EdgesScaleOnTheirOwn) {
  // Unchanged at the design height.
  EXPECT_EQ(ScaledEdges({8, 272, 233, 65}, 13, 13), (Place{8, 272, 233, 65}));
  // 16/13: left 8 -> 9.85 -> 10, right 241 -> 296.6 -> 297; top 24 -> 29.5
  // -> 30, bottom 37 -> 45.5 -> 46.
  EXPECT_EQ(ScaledEdges({8, 24, 233, 13}, 16, 13), (Place{10, 30, 287, 16}));
  // Two neighbours keep touching: the right edge of one is the left of the
  // next (scaling widths instead would leave a gap of one pixel here).
  const Place one = ScaledEdges({72, 32, 16, 13}, 20, 13);
  const Place next = ScaledEdges({88, 32, 16, 13}, 20, 13);
  EXPECT_EQ(one.left + one.width, next.left);
}

// An edit box is its line plus 8 high wherever its top lands; other controls
// keep their scaled edges whatever the line.
TEST(ScreenScaling, EditBoxesTakeTheLineHeight) {
  const ControlRow box = Edit("box", "P", {80, 32, 57, 21}, Colour::clAqua, TabOrder{0});
  const ControlRow label = Label("label", "P", {8, 40, 61, 13}, "Comprimento");
  EXPECT_EQ(ScaledPlace(box, {13, 13}, 13), (Place{80, 32, 57, 21}));
  EXPECT_EQ(ScaledPlace(box, {16, 19}, 13), (Place{98, 39, 71, 27}));
  EXPECT_EQ(ScaledPlace(label, {16, 19}, 13), (Place{10, 49, 75, 16}));
}

// The least pixel count that is a whole number of units at each scale: k
// pixels are k / scale units.
TEST(ScreenScaling, WholeUnitPixels) {
  const struct {
    double scale;
    int pixels;  // = units × scale, with units the least that gives a whole number
  } cases[] = {
      {1, 1},     // 1 unit
      {2, 2},     // 1 unit: a buffer of scale 2 is an even number of pixels
      {3, 3},     // 1 unit
      {1.25, 5},  // 4 units
      {1.5, 3},   // 2 units
      {1.75, 7},  // 4 units
      {1.2, 6},   // 5 units (144/120 = 6/5)
      {1.1, 11},  // 10 units (132/120 = 11/10)
      {2.5, 5},   // 2 units
      {0, 1},     // no scale
      {-1, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(WholeUnitPixels(c.scale), c.pixels) << c.scale;
}

}  // namespace
}  // namespace lagoral::layout
