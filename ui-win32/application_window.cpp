#include "application_window.h"

#include "lagoral/decimal_mark.h"

namespace lagoral::win32 {

namespace {

constexpr wchar_t kApplicationClass[] = L"TApplication";

HWND MainWindowOf(HWND window) {
  return reinterpret_cast<HWND>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The owned window to hand the activation to: the last one active (an error
// box above the main window), else the main window; if it can take it.
HWND ActivationTarget(HWND window) {
  HWND popup = ::GetLastActivePopup(window);
  if (popup == window || popup == nullptr) popup = MainWindowOf(window);
  if (popup == nullptr || !::IsWindowVisible(popup) || !::IsWindowEnabled(popup)) return nullptr;
  return popup;
}

LRESULT CALLBACK ApplicationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTINGCHANGE: LoadDecimalMark(); break;
    case WM_ACTIVATE:
      // Posted: activation cannot move on while it is being handed out.
      if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0)
        ::PostMessageW(window, WM_APP, 0, 0);
      return 0;
    case WM_APP:
      if (::GetActiveWindow() == window && !::IsIconic(window))
        if (const HWND target = ActivationTarget(window)) ::SetActiveWindow(target);
      return 0;
    case WM_SIZE:
      if (wParam == SIZE_RESTORED) {
        ::ShowOwnedPopups(window, TRUE);
        if (const HWND target = ActivationTarget(window)) ::SetActiveWindow(target);
      }
      return 0;
    case WM_CLOSE:
      if (const HWND main = MainWindowOf(window)) ::PostMessageW(main, WM_CLOSE, 0, 0);
      return 0;
  }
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
  // Zero size in the middle of the screen: on the screen, so that it is
  // mapped and forms the taskbar entry, but nothing of it can be seen.
  return ::CreateWindowExW(0, kApplicationClass, title.c_str(),
                           WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                           ::GetSystemMetrics(SM_CXSCREEN) / 2, ::GetSystemMetrics(SM_CYSCREEN) / 2,
                           0, 0, nullptr, nullptr, instance, nullptr);
}

void SetMainWindow(HWND applicationWindow, HWND mainWindow) {
  ::SetWindowLongPtrW(applicationWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(mainWindow));
}

void ShowApplicationWindow(HWND applicationWindow) { ::ShowWindow(applicationWindow, SW_SHOWNA); }

void MinimizeApplication(HWND applicationWindow) {
  ::ShowOwnedPopups(applicationWindow, FALSE);
  ::ShowWindow(applicationWindow, SW_MINIMIZE);
}

}  // namespace lagoral::win32
