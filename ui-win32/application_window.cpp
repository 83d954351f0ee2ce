#include "application_window.h"

#include "lagoral/decimal_mark.h"

namespace lagoral::win32 {

namespace {

constexpr wchar_t kApplicationClass[] = L"TApplication";

LRESULT CALLBACK ApplicationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTINGCHANGE) LoadDecimalMark();
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND CreateApplicationWindow(HINSTANCE instance, const std::wstring& title, HICON icon) {
  WNDCLASSEXW cls{};
  cls.cbSize = sizeof cls;
  cls.lpfnWndProc = ApplicationProc;
  cls.hInstance = instance;
  cls.hIcon = icon;
  cls.hIconSm = icon;
  cls.lpszClassName = kApplicationClass;
  ::RegisterClassExW(&cls);
  return ::CreateWindowExW(0, kApplicationClass, title.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU,
                           0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
}

}  // namespace lagoral::win32
