#pragma once
// The mouse wheel on a window with scroll bars, taken as Windows windows take
// it: a notch (WHEEL_DELTA) scrolls the lines the user set
// (SPI_GETWHEELSCROLLLINES), or a page where a page was chosen; finer wheels
// add up until a line is due. The wheel rolled forward scrolls up; with Shift
// held it scrolls sideways, forward to the left, as does tilting the wheel
// (WM_MOUSEHWHEEL, by SPI_GETWHEELSCROLLCHARS, tilted right to the right).
// With Ctrl held it is not a scroll.

#include <windows.h>

namespace lagoral::win32 {

// What a wheel message asks of a window: count scroll requests (SB_LINEUP,
// SB_LINEDOWN, SB_PAGEUP or SB_PAGEDOWN, as a click on a scroll bar's arrow or
// trough sends them) on one bar; a count of 0 scrolls nothing.
struct WheelScroll {
  int bar = SB_VERT;
  WORD request = SB_LINEDOWN;
  int count = 0;
};

class WheelScrolling {
public:
  // A wheel message (WM_MOUSEWHEEL or WM_MOUSEHWHEEL) with the user's present
  // settings.
  WheelScroll Take(UINT message, WPARAM wParam);

  // The rule itself: delta towards the top, or towards the left when
  // sideways (a wheel rolled forward; a tilt to the right is negative), at
  // unitsPerNotch lines a notch (WHEEL_PAGESCROLL: a page; 0: no scrolling).
  WheelScroll Take(bool sideways, int delta, UINT unitsPerNotch);

private:
  // What has turned and not yet made a whole line, for each bar, in
  // WHEEL_DELTA parts of a line.
  int left_[2] = {0, 0};
};

// Controls with nothing to scroll hand the wheel on to the window holding
// them, which scrolls: Windows' own do (each to its parent, the window's
// default handling), but not every implementation of them does (Wine's edit
// box keeps the wheel, and its default handling passes only the upright
// wheel up). This makes control hand both wheels to its top-level window.
void PassWheelToWindow(HWND control);

}  // namespace lagoral::win32
