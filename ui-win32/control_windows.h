#pragma once
// The form's controls as windows, and how they paint. Panels, labels and
// pictures are small window classes of their own ("TPanel", "TLabel",
// "TImage"); edit boxes and buttons are the system's EDIT and BUTTON. Each
// control's window is created with its ControlWindow, which holds what it
// needs to paint itself. Labels and pictures let the mouse through to their
// parent; panels send their children's notices and the wheel on to the form.

#include <windows.h>

#include <string>

#include "lagoral/layout/control_row.h"

namespace lagoral::win32 {

struct ControlWindow {
  const layout::ControlRow* row = nullptr;
  HWND window = nullptr;
  COLORREF back = 0, fore = 0;
  HBRUSH brush = nullptr;  // edit boxes: their colour
  HFONT font = nullptr;
  HBITMAP bitmap = nullptr;  // pictures
  std::wstring text;
};

// Where and under which parent a control is made, and the fonts it may draw
// its text in.
struct Creation {
  HINSTANCE instance;
  HWND parent;
  layout::Place place;
  int id;
  HFONT font, boldFont;
};

// The classes of panels, labels and pictures, made from the form's class
// (its instance and cursor).
void RegisterControlClasses(const WNDCLASSEXW& formClass);

// Makes the window of control, by its row's kind, with its colours, font and
// picture.
void CreateControlWindow(ControlWindow& control, const Creation& at);

// Frees the brush and bitmap that CreateControlWindow made for control.
void DeleteControlObjects(ControlWindow& control);

// What a window was created with (the last argument of CreateWindowEx), kept
// as its user data from WM_NCCREATE on; nullptr before.
void KeepCreateParam(HWND window, LPARAM lParam);
template <class T>
T* DataOf(HWND window) {
  return reinterpret_cast<T*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace lagoral::win32
