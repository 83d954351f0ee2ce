#pragma once
// The one place an error of a command reaches the user: a message box with the
// error's message and a period, the stop icon and OK, captioned with the
// application title and owned by the application window. While it is open the
// main window is disabled; afterwards it is enabled and active again.

#include <windows.h>

#include <string_view>

namespace lagoral::win32 {

// message: UTF-8.
void ShowError(HWND applicationWindow, HWND mainWindow, std::string_view message);

}  // namespace lagoral::win32
