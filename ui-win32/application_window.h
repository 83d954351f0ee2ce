#pragma once
// The application window: hidden, unowned, the owner of the main window and of
// every error box. It carries the title and the icon, and it is where the
// notice of changed settings (WM_SETTINGCHANGE, which is WM_WININICHANGE)
// arrives: the decimal mark is read again before anything else.

#include <windows.h>

#include <string>

namespace lagoral::win32 {

HWND CreateApplicationWindow(HINSTANCE instance, const std::wstring& title, HICON icon);

}  // namespace lagoral::win32
