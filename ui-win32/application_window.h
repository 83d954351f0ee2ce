#pragma once
// The application window: unowned, shown at zero size so that it alone forms
// the taskbar entry (with the title and the icon), the owner of the main
// window and of every error box (owned windows get no taskbar entry). A click
// on the entry activates it and it hands the activation on to the window last
// active above it; minimising the main window minimises it, hiding the windows
// it owns, and restoring it brings them back. It is also where the notice of
// changed settings (WM_SETTINGCHANGE, which is WM_WININICHANGE) arrives: the
// decimal mark is read again before anything else.

#include <windows.h>

#include <string>

namespace lagoral::win32 {

HWND CreateApplicationWindow(HINSTANCE instance, const std::wstring& title, HICON icon);

// The window that closing the application (from the taskbar entry) closes.
void SetMainWindow(HWND applicationWindow, HWND mainWindow);

// Shows the taskbar entry without taking the activation from anyone.
void ShowApplicationWindow(HWND applicationWindow);

// Minimises the application: its owned windows hide with it.
void MinimizeApplication(HWND applicationWindow);

}  // namespace lagoral::win32
