// Lagoral for Windows: start-up in the order the program has everywhere, the
// message loop, which lets the main window see its keys first
// (TForm1::HandleKey), and exit code 0.

#include <windows.h>
// After windows.h, which it needs.
#include <objbase.h>

#include "application_title.h"
#include "application_window.h"
#include "form1.h"
#include "lagoral/arithmetic.h"
#include "lagoral/decimal_mark.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  using namespace lagoral;
  InitArithmetic();
  LoadDecimalMark();
  // For the accessibility properties of the screen readers' notices.
  const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

  HICON icon = ::LoadIconW(instance, L"MAINICON");
  if (icon == nullptr) icon = ::LoadIconW(nullptr, IDI_APPLICATION);
  const HWND application =
      win32::CreateApplicationWindow(instance, win32::ThisApplicationTitle(), icon);

  win32::TForm1::RegisterClasses(instance);
  win32::TForm1 form(instance, application);
  win32::SetMainWindow(application, form.Window());
  ::SendMessageW(form.Window(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  ::SendMessageW(form.Window(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  form.Show();

  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (form.HandleKey(message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  ::DestroyWindow(application);
  if (SUCCEEDED(com)) ::CoUninitialize();
  return 0;
}
