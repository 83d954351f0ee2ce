#include "wheel_scrolling.h"

#include <algorithm>

namespace lagoral::win32 {

namespace {

// The settings' own default, where they cannot be read.
constexpr UINT kDefaultUnits = 3;
// No window here is a hundred lines long: the most the mouse settings offer.
constexpr UINT kMostUnits = 100;

UINT Setting(UINT action) {
  UINT units = kDefaultUnits;
  if (!::SystemParametersInfoW(action, 0, &units, 0)) units = kDefaultUnits;
  return units;
}

constexpr wchar_t kControlProcProperty[] = L"Lagoral.ControlProc";

LRESULT CALLBACK PassingWheel(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto controlProc = reinterpret_cast<WNDPROC>(::GetPropW(control, kControlProcProperty));
  switch (message) {
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      return ::SendMessageW(::GetAncestor(control, GA_ROOT), message, wParam, lParam);
    case WM_NCDESTROY:
      ::SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(controlProc));
      ::RemovePropW(control, kControlProcProperty);
      break;
  }
  return ::CallWindowProcW(controlProc, control, message, wParam, lParam);
}

}  // namespace

WheelScroll WheelScrolling::Take(UINT message, WPARAM wParam) {
  const WORD keys = GET_KEYSTATE_WPARAM(wParam);
  const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
  if (keys & MK_CONTROL) return {};  // a zoom, where there is one
  if (message == WM_MOUSEHWHEEL) return Take(true, -delta, Setting(SPI_GETWHEELSCROLLCHARS));
  if (message != WM_MOUSEWHEEL) return {};
  if (keys & MK_SHIFT) return Take(true, delta, Setting(SPI_GETWHEELSCROLLCHARS));
  return Take(false, delta, Setting(SPI_GETWHEELSCROLLLINES));
}

WheelScroll WheelScrolling::Take(bool sideways, int delta, UINT unitsPerNotch) {
  const int bar = sideways ? SB_HORZ : SB_VERT;
  int& left = left_[bar];
  if (unitsPerNotch == 0) {
    left = 0;
    return {bar, SB_LINEDOWN, 0};
  }
  const bool pages = unitsPerNotch == WHEEL_PAGESCROLL;
  const int perNotch = pages ? 1 : static_cast<int>(std::min(unitsPerNotch, kMostUnits));
  // A turn the other way drops what was left of the last one.
  if ((left < 0 && delta > 0) || (left > 0 && delta < 0)) left = 0;
  left += delta * perNotch;
  const int steps = left / WHEEL_DELTA;
  left -= steps * WHEEL_DELTA;
  // Forward is towards the top (or the left): the requests that scroll back.
  const WORD request =
      steps > 0 ? (pages ? SB_PAGEUP : SB_LINEUP) : (pages ? SB_PAGEDOWN : SB_LINEDOWN);
  return {bar, request, steps > 0 ? steps : -steps};
}

void PassWheelToWindow(HWND control) {
  if (control == nullptr || ::GetPropW(control, kControlProcProperty) != nullptr) return;
  const LONG_PTR controlProc = ::GetWindowLongPtrW(control, GWLP_WNDPROC);
  if (controlProc == 0 ||
      !::SetPropW(control, kControlProcProperty, reinterpret_cast<HANDLE>(controlProc)))
    return;
  ::SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PassingWheel));
}

}  // namespace lagoral::win32
