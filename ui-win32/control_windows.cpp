/*
 * Builds the form's controls from their table rows, paints the panels, labels and pictures, and
 * frees what they drew with. RegisterControlClasses has to run first, since three of the five
 * kinds use classes registered there. Each factory fills the ControlWindow with what its kind
 * needs and then passes its address to the new window, where PaintedProc finds it again for
 * painting. The ControlWindow must therefore stay at that address for as long as its window lives.
 */
#include "control_windows.h"

#include <algorithm>

#include "colours.h"
#include "label_text.h"
#include "text.h"
#include "wheel_scrolling.h"

namespace lagoral::win32 {

using layout::ControlKind;
using layout::ControlRow;

namespace {

constexpr wchar_t kPanelClass[] = L"TPanel";
constexpr wchar_t kLabelClass[] = L"TLabel";
constexpr wchar_t kImageClass[] = L"TImage";

using layout::PaletteColourOf;
using layout::SystemColour;

// The system's brush of a system colour, which follows the colour scheme.
HBRUSH SystemBrush(SystemColour colour) { return ::GetSysColorBrush(SystemColourIndex(colour)); }

// Panels: a raised bevel one pixel wide just inside, the face colour within.
// Their children's notices go to the form, and so does the wheel.
LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Nothing is erased, because WM_PAINT covers the whole client area; erasing first would only
    // add flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = ::BeginPaint(window, &paint);
      RECT r;
      ::GetClientRect(window, &r);
      ::FillRect(dc, &r, SystemBrush(SystemColour::ButtonFace));
      // FillRect leaves out the right and bottom edge of a rectangle, so x1 and y1 lie one past
      // the last pixel: in a panel 40 high, the bottom line runs from 39 to 40.
      const auto line = [&](int x0, int y0, int x1, int y1, SystemColour colour) {
        RECT edge{x0, y0, x1, y1};
        ::FillRect(dc, &edge, SystemBrush(colour));
      };
      line(0, 0, r.right, 1, SystemColour::ButtonHighlight);
      line(0, 0, 1, r.bottom, SystemColour::ButtonHighlight);
      // The shadow lines come last and so own the two corners they share with the highlight.
      line(0, r.bottom - 1, r.right, r.bottom, SystemColour::ButtonShadow);
      line(r.right - 1, 0, r.right, r.bottom, SystemColour::ButtonShadow);
      ::EndPaint(window, &paint);
      return 0;
    }
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      // GA_ROOT follows parents, not owners, so it stops at the form and does not go on to the
      // application window. The parameters pass unchanged, which lets the form find the control by
      // its id or handle.
      return ::SendMessageW(::GetAncestor(window, GA_ROOT), message, wParam, lParam);
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

// Labels: filled with their colour, then their text (label_text.h); they tell
// their font as controls do. Pictures: the bitmap at natural size from the
// top-left corner, cut off at the edges. Both paint into a given device context
// too (WM_PRINTCLIENT). Neither takes the mouse: it goes to the parent.
void PaintControl(HWND window, HDC dc) {
  const auto* c = DataOf<const ControlWindow>(window);
  // No data is attached until WM_NCCREATE has been handled.
  if (c == nullptr) return;
  RECT r;
  ::GetClientRect(window, &r);
  if (c->bitmap != nullptr) {
    // Where the control is larger than its bitmap (a scaled layout), the
    // face colour shows.
    ::FillRect(dc, &r, SystemBrush(SystemColour::ButtonFace));
    BITMAP size{};
    ::GetObjectW(c->bitmap, sizeof size, &size);
    // Copies the smaller of control and bitmap in each direction: a control 120 wide with a bitmap
    // 100 wide gets 100 columns, and 20 stay in the face colour. The old bitmap is selected back
    // before the context is deleted, so c->bitmap is free for the next paint.
    const HDC source = ::CreateCompatibleDC(dc);
    const HGDIOBJ old = ::SelectObject(source, c->bitmap);
    ::BitBlt(dc, 0, 0, std::min<LONG>(r.right, size.bmWidth),
             std::min<LONG>(r.bottom, size.bmHeight), source, 0, 0, SRCCOPY);
    ::SelectObject(source, old);
    ::DeleteDC(source);
    return;
  }
  const HBRUSH brush = ::CreateSolidBrush(c->back);
  ::FillRect(dc, &r, brush);
  ::DeleteObject(brush);
  // The font is only borrowed here, and the context gets its former one back.
  const HGDIOBJ old = ::SelectObject(dc, c->font);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, c->fore);
  DrawLabelText(dc, c->text, r);
  ::SelectObject(dc, old);
}

LRESULT CALLBACK PaintedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Goes on to DefWindowProcW, whose result lets the creation continue.
    case WM_NCCREATE: KeepCreateParam(window, lParam); break;
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      PaintControl(window, ::BeginPaint(window, &paint));
      ::EndPaint(window, &paint);
      return 0;
    }
    // The context belongs to the sender, so there is no BeginPaint or EndPaint.
    case WM_PRINTCLIENT: PaintControl(window, reinterpret_cast<HDC>(wParam)); return 0;
    // The font lives in the ControlWindow and not in the window itself, so DefWindowProcW could
    // not report it.
    case WM_GETFONT: {
      const auto* c = DataOf<const ControlWindow>(window);
      return c != nullptr ? reinterpret_cast<LRESULT>(c->font) : 0;
    }
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

// For a child window the menu argument carries its id, which the form uses to find the row of a
// clicked button. control.window is set only once CreateWindowExW returns, so messages sent during
// creation must rely on the handle they come with.
void MakeWindow(ControlWindow& control, const Creation& at, const wchar_t* windowClass, DWORD style,
                DWORD exStyle) {
  control.window = ::CreateWindowExW(
      exStyle, windowClass, control.text.c_str(), style, at.place.left, at.place.top,
      at.place.width, at.place.height, at.parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(at.id)), at.instance, &control);
}

// One factory per kind of control.

void CreatePanel(ControlWindow& control, const Creation& at) {
  // WS_CLIPCHILDREN keeps the panel's fill off its children; WS_EX_CONTROLPARENT lets dialog-style
  // keyboard navigation reach them.
  MakeWindow(control, at, kPanelClass, kChildStyle | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
}

void CreateLabel(ControlWindow& control, const Creation& at) {
  // Colours and font are settled before the window exists, since it is created visible and paints
  // from them.
  const ControlRow& row = *control.row;
  control.font = row.fontStyle == layout::FontStyle::Bold ? at.boldFont : at.font;
  control.back = ColourOf(row.colour, ColourOf(PaletteColourOf(SystemColour::ButtonFace)));
  control.fore = ColourOf(row.fontColour, ColourOf(PaletteColourOf(SystemColour::WindowText)));
  MakeWindow(control, at, kLabelClass, kChildStyle, 0);
}

void CreateImage(ControlWindow& control, const Creation& at) {
  // Zero width and height without LR_DEFAULTSIZE keep the picture's own size. The control owns the
  // bitmap until DeleteControlObjects.
  control.bitmap = static_cast<HBITMAP>(::LoadImageW(
      at.instance, Wide(control.row->picture).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  MakeWindow(control, at, kImageClass, kChildStyle, 0);
}

void CreateEdit(ControlWindow& control, const Creation& at) {
  const ControlRow& row = *control.row;
  control.back = ColourOf(row.colour, ColourOf(PaletteColourOf(SystemColour::Window)));
  control.fore = ColourOf(row.fontColour, ColourOf(PaletteColourOf(SystemColour::WindowText)));
  // The form returns this brush at every WM_CTLCOLOREDIT, so it has to outlive the edit box.
  control.brush = ::CreateSolidBrush(control.back);
  MakeWindow(control, at, L"EDIT", kChildStyle | WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT,
             WS_EX_CLIENTEDGE);
  ::SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(at.font), FALSE);
  PassWheelToWindow(control.window);
}

void CreateButton(ControlWindow& control, const Creation& at) {
  MakeWindow(control, at, L"BUTTON", kChildStyle | WS_TABSTOP | BS_PUSHBUTTON, 0);
  ::SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(at.font), FALSE);
  PassWheelToWindow(control.window);
}

}  // namespace

void RegisterControlClasses(const WNDCLASSEXW& formClass) {
  WNDCLASSEXW panel = formClass;
  panel.lpfnWndProc = PanelProc;
  // No class brush, as PanelProc fills the background itself.
  panel.hbrBackground = nullptr;
  panel.lpszClassName = kPanelClass;
  ::RegisterClassExW(&panel);

  // Labels and pictures share one procedure; PaintControl tells them apart by whether a bitmap is
  // set.
  WNDCLASSEXW painted = panel;
  painted.lpfnWndProc = PaintedProc;
  painted.lpszClassName = kLabelClass;
  ::RegisterClassExW(&painted);
  painted.lpszClassName = kImageClass;
  ::RegisterClassExW(&painted);
}

// The parent in at must already exist, so a panel has to be created before the controls on it.
void CreateControlWindow(ControlWindow& control, const Creation& at) {
  switch (control.row->kind) {
    case ControlKind::Panel: CreatePanel(control, at); break;
    case ControlKind::Label: CreateLabel(control, at); break;
    case ControlKind::Image: CreateImage(control, at); break;
    case ControlKind::Edit: CreateEdit(control, at); break;
    case ControlKind::Button: CreateButton(control, at); break;
  }
}

// Call it once the window is gone, as the form's destructor does. The fonts are left alone because
// controls share them and the form deletes them. Clearing the handles makes a second call do
// nothing.
void DeleteControlObjects(ControlWindow& control) {
  if (control.brush) ::DeleteObject(control.brush);
  if (control.bitmap) ::DeleteObject(control.bitmap);
  control.brush = nullptr;
  control.bitmap = nullptr;
}

// Valid only during WM_NCCREATE, when lParam points to the CREATESTRUCTW.
void KeepCreateParam(HWND window, LPARAM lParam) {
  const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
  ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
}

}  // namespace lagoral::win32
