#include "wheel_scrolling.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using lagoral::win32::WheelScroll;
using lagoral::win32::WheelScrolling;

// Lines scrolled, down (or right) positive, by a run of turns of one wheel.
int LinesScrolled(const std::vector<int>& deltas, UINT linesPerNotch, bool sideways = false) {
  WheelScrolling wheel;
  int lines = 0;
  for (const int delta : deltas) {
    const WheelScroll s = wheel.Take(sideways, delta, linesPerNotch);
    EXPECT_EQ(s.bar, sideways ? SB_HORZ : SB_VERT);
    if (s.count == 0) continue;
    EXPECT_TRUE(s.request == SB_LINEUP || s.request == SB_LINEDOWN) << s.request;
    lines += s.request == SB_LINEDOWN ? s.count : -s.count;
  }
  return lines;
}

TEST(WheelScrolling, NotchesAndFinerTurnsMakeTheLinesSet) {
  const struct {
    std::vector<int> deltas;
    UINT linesPerNotch;
    int lines;
  } cases[] = {
      {{WHEEL_DELTA}, 3, -3},         // forward: up
      {{-WHEEL_DELTA}, 3, 3},         // back: down
      {{-2 * WHEEL_DELTA}, 3, 6},     // two notches at once
      {{-WHEEL_DELTA}, 1, 1},         // the lines the user set
      {{-WHEEL_DELTA}, 7, 7},         // a count that does not divide a notch
      {{-40, -40, -40}, 3, 3},        // a fine wheel: a line each third of a notch
      {{-30, -30, -30}, 3, 2},        // ... and a part kept for the next turn
      {{-30, -30, -30, -30}, 3, 3},   // which comes
      {{-60, 120}, 1, -1},            // turned back: the part left goes
      {{-60, -60, 60}, 1, 1},         // a whole line made stays made
      {{-WHEEL_DELTA}, 0, 0},         // set not to scroll
      {{-WHEEL_DELTA}, 100000, 100},  // no more than the settings offer
      {{-WHEEL_DELTA, WHEEL_DELTA}, 3, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LinesScrolled(c.deltas, c.linesPerNotch), c.lines)
        << c.deltas.size() << " turns, first " << c.deltas.front() << ", at " << c.linesPerNotch;
  }
  EXPECT_EQ(LinesScrolled({-40, -40, -40}, 3, true), 3);
}

TEST(WheelScrolling, ANotchTurnsAPageWhereAPageIsSet) {
  WheelScrolling wheel;
  WheelScroll s = wheel.Take(false, -WHEEL_DELTA, WHEEL_PAGESCROLL);
  EXPECT_EQ(s.request, SB_PAGEDOWN);
  EXPECT_EQ(s.count, 1);
  s = wheel.Take(false, 2 * WHEEL_DELTA, WHEEL_PAGESCROLL);
  EXPECT_EQ(s.request, SB_PAGEUP);
  EXPECT_EQ(s.count, 2);
  EXPECT_EQ(wheel.Take(false, 60, WHEEL_PAGESCROLL).count, 0);
}

TEST(WheelScrolling, EachBarKeepsItsOwnPartOfALine) {
  WheelScrolling wheel;
  EXPECT_EQ(wheel.Take(false, -60, 1).count, 0);
  EXPECT_EQ(wheel.Take(true, -60, 1).count, 0);
  EXPECT_EQ(wheel.Take(false, -60, 1).count, 1);
  EXPECT_EQ(wheel.Take(true, -60, 1).count, 1);
}

// The messages as the system sends them: which way each scrolls.
TEST(WheelScrolling, ShiftAndTiltScrollSidewaysControlDoesNot) {
  const struct {
    UINT message;
    WORD keys;
    short delta;
    int bar;
    WORD request;
  } cases[] = {
      {WM_MOUSEWHEEL, 0, WHEEL_DELTA, SB_VERT, SB_LINEUP},
      {WM_MOUSEWHEEL, 0, -WHEEL_DELTA, SB_VERT, SB_LINEDOWN},
      {WM_MOUSEWHEEL, MK_SHIFT, WHEEL_DELTA, SB_HORZ, SB_LINEUP},
      {WM_MOUSEWHEEL, MK_SHIFT, -WHEEL_DELTA, SB_HORZ, SB_LINEDOWN},
      {WM_MOUSEHWHEEL, 0, WHEEL_DELTA, SB_HORZ, SB_LINEDOWN},  // tilted right: right
      {WM_MOUSEHWHEEL, 0, -WHEEL_DELTA, SB_HORZ, SB_LINEUP},
  };
  UINT lines = 0, characters = 0;
  ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
  ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWHEELSCROLLCHARS, 0, &characters, 0));
  ASSERT_TRUE(lines > 0 && lines != WHEEL_PAGESCROLL && characters > 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.message << " " << c.keys << " " << c.delta);
    WheelScrolling wheel;
    const WheelScroll s = wheel.Take(c.message, MAKEWPARAM(c.keys, static_cast<WORD>(c.delta)));
    EXPECT_EQ(s.bar, c.bar);
    EXPECT_EQ(s.request, c.request);
    EXPECT_EQ(s.count, static_cast<int>(c.bar == SB_VERT ? lines : characters));
  }
  WheelScrolling wheel;
  EXPECT_EQ(wheel.Take(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WHEEL_DELTA)).count, 0);
}

}  // namespace
