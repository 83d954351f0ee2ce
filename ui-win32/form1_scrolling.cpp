// The form's scroll bars: shown when the window is smaller than its
// controls, moved by their arrows, troughs and thumbs and by the mouse wheel
// (wheel_scrolling.h), and the controls scrolled with them.

#include "form1.h"

namespace lagoral::win32 {

void TForm1::UpdateScrollBars() {
  if (updatingScrollBars_) return;  // showing a bar resizes the client area
  updatingScrollBars_ = true;
  // The client area as it would be without scroll bars, then the bars that the
  // controls need in it (one bar can bring the other).
  RECT client;
  ::GetClientRect(window_, &client);
  const LONG style = ::GetWindowLongW(window_, GWL_STYLE);
  const int barWidth = ::GetSystemMetrics(SM_CXVSCROLL),
            barHeight = ::GetSystemMetrics(SM_CYHSCROLL);
  int width = client.right + (style & WS_VSCROLL ? barWidth : 0);
  int height = client.bottom + (style & WS_HSCROLL ? barHeight : 0);
  bool horizontal = width < extent_.cx, vertical = height < extent_.cy;
  if (horizontal && !vertical) vertical = height - barHeight < extent_.cy;
  if (vertical && !horizontal) horizontal = width - barWidth < extent_.cx;
  if (horizontal) height -= barHeight;
  if (vertical) width -= barWidth;
  for (const int bar : {SB_HORZ, SB_VERT}) {
    const bool shown = bar == SB_HORZ ? horizontal : vertical;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMax = shown ? (bar == SB_HORZ ? extent_.cx : extent_.cy) - 1 : 0;
    info.nPage = shown ? static_cast<UINT>(bar == SB_HORZ ? width : height) : 0;
    ::SetScrollInfo(window_, bar, &info, FALSE);
    ::ShowScrollBar(window_, bar, shown);
  }
  updatingScrollBars_ = false;
  // Scrolled back where the window grew past its controls.
  SCROLLINFO h{}, v{};
  h.cbSize = v.cbSize = sizeof h;
  h.fMask = v.fMask = SIF_POS;
  ::GetScrollInfo(window_, SB_HORZ, &h);
  ::GetScrollInfo(window_, SB_VERT, &v);
  const int dx = scrolled_.x - h.nPos, dy = scrolled_.y - v.nPos;
  if (dx != 0 || dy != 0) {
    scrolled_ = {h.nPos, v.nPos};
    ::ScrollWindowEx(window_, dx, dy, nullptr, nullptr, nullptr, nullptr,
                     SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
  }
}

void TForm1::Scroll(int bar, WPARAM request) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  ::GetScrollInfo(window_, bar, &info);
  int pos = info.nPos;
  switch (LOWORD(request)) {
    case SB_LINEUP: pos -= 8; break;
    case SB_LINEDOWN: pos += 8; break;
    case SB_PAGEUP: pos -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: pos += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK: pos = info.nTrackPos; break;
    case SB_TOP: pos = info.nMin; break;
    case SB_BOTTOM: pos = info.nMax; break;
  }
  info.fMask = SIF_POS;
  info.nPos = pos;
  ::SetScrollInfo(window_, bar, &info, TRUE);
  UpdateScrollBars();
}

void TForm1::ScrollByWheel(UINT message, WPARAM wParam) {
  const WheelScroll wheel = wheel_.Take(message, wParam);
  for (int i = 0; i < wheel.count; ++i) Scroll(wheel.bar, wheel.request);
}

}  // namespace lagoral::win32
