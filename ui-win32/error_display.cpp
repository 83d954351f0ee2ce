#include "error_display.h"

#include <string>

#include "lagoral/layout/error_box.h"
#include "text.h"
#include "window_text.h"

namespace lagoral::win32 {

void ShowError(HWND applicationWindow, HWND mainWindow, std::string_view message) {
  const std::wstring text = Wide(layout::ErrorBoxText(message));
  const std::wstring caption = WindowText(applicationWindow);

  // The box disables its owner only; the main window must wait for it too.
  const bool reenable = mainWindow != nullptr && ::IsWindowEnabled(mainWindow);
  if (reenable) ::EnableWindow(mainWindow, FALSE);
  ::MessageBoxW(applicationWindow, text.c_str(), caption.c_str(), MB_ICONERROR | MB_OK);
  if (reenable) {
    ::EnableWindow(mainWindow, TRUE);
    ::SetActiveWindow(mainWindow);
  }
}

}  // namespace lagoral::win32
