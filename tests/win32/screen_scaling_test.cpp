// Scaling the layout to another screen: the font by the resolution, each edge
// by the height of "0", rounded on its own.

#include "screen_scaling.h"

#include <gtest/gtest.h>

namespace lagoral::win32 {
namespace {

TEST(ScreenScaling, FontHeightFollowsTheResolution) {
  EXPECT_EQ(ScaledFontHeight(-11, 96, 96), -11);
  EXPECT_EQ(ScaledFontHeight(-11, 120, 96), -14);  // -13.75
  EXPECT_EQ(ScaledFontHeight(-11, 144, 96), -17);  // -16.5, away from zero
  EXPECT_EQ(ScaledFontHeight(-11, 192, 96), -22);
}

TEST(ScreenScaling, EdgesScaleOnTheirOwn) {
  // Unchanged at the design height.
  const RECT same = ScaledPlace({8, 272, 233, 65}, 13, 13);
  EXPECT_EQ(same.left, 8);
  EXPECT_EQ(same.top, 272);
  EXPECT_EQ(same.right, 241);
  EXPECT_EQ(same.bottom, 337);
  // 16/13: left 8 -> 9.85 -> 10, right 241 -> 296.6 -> 297; top 24 -> 29.5
  // -> 30, bottom 37 -> 45.5 -> 46.
  const RECT larger = ScaledPlace({8, 24, 233, 13}, 16, 13);
  EXPECT_EQ(larger.left, 10);
  EXPECT_EQ(larger.right, 297);
  EXPECT_EQ(larger.top, 30);
  EXPECT_EQ(larger.bottom, 46);
  // Two neighbours keep touching: the right edge of one is the left of the
  // next (scaling widths instead would leave a gap of one pixel here).
  EXPECT_EQ(ScaledPlace({72, 32, 16, 13}, 20, 13).right,
            ScaledPlace({88, 32, 16, 13}, 20, 13).left);
}

}  // namespace
}  // namespace lagoral::win32
