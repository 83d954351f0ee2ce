// Lagoral for Windows: start-up in the order the program has everywhere, the
// message loop with the keyboard of the main window, and exit code 0.

#include <windows.h>

#include "application_title.h"
#include "application_window.h"
#include "form1.h"
#include "lagoral/arithmetic.h"
#include "lagoral/decimal_mark.h"

namespace {

// Tab and Shift+Tab walk the window's tab order (not the stacking order, which
// is what the dialog manager would walk); Enter on a focused button presses it.
bool HandleKeyboard(lagoral::win32::TForm1& form, const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  const HWND focus = ::GetFocus();
  if (focus == nullptr || ::GetAncestor(focus, GA_ROOT) != form.Window()) return false;
  if (message.wParam == VK_TAB) {
    form.MoveFocus(::GetKeyState(VK_SHIFT) < 0);
    return true;
  }
  if (message.wParam == VK_RETURN) {
    wchar_t cls[8] = {};
    ::GetClassNameW(focus, cls, 8);
    if (::lstrcmpiW(cls, L"BUTTON") == 0) {
      ::SendMessageW(focus, BM_CLICK, 0, 0);
      return true;
    }
  }
  return false;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  using namespace lagoral;
  InitArithmetic();
  LoadDecimalMark();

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
    if (HandleKeyboard(form, message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  ::DestroyWindow(application);
  return 0;
}
