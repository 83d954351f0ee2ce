#pragma once
// The text a window holds: an edit box's contents, a window's caption.

#include <windows.h>

#include <string>

namespace lagoral::win32 {

// The whole text, however long; "" for a window that has none.
std::wstring WindowText(HWND window);

}  // namespace lagoral::win32
