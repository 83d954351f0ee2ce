#include "form1.h"

#include <algorithm>
#include <string>

#include "application_window.h"
#include "colours.h"
#include "control_windows.h"
#include "label_text.h"
#include "lagoral/layout/form1_controls.h"
#include "lagoral/layout/form1_properties.h"
#include "lagoral/layout/tab_chain.h"
#include "text.h"
#include "window_font.h"

namespace lagoral::win32 {

using layout::ControlRow;
using layout::kForm1;
using layout::kForm1Controls;

namespace {

constexpr wchar_t kFormClass[] = L"TForm1";

// The height of one line of font as the system draws it; 0 where it cannot tell.
int LineHeight(HFONT font) {
  TEXTMETRICW metrics{};
  if (const HDC dc = ::GetDC(nullptr)) {
    const HGDIOBJ old = ::SelectObject(dc, font);
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
  }
  return metrics.tmHeight;
}

}  // namespace

void TForm1::RegisterClasses(HINSTANCE instance) {
  WNDCLASSEXW form{};
  form.cbSize = sizeof form;
  form.lpfnWndProc = FormProc;
  form.hInstance = instance;
  form.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  // The window's own colour, a system colour: its index plus one.
  form.hbrBackground = reinterpret_cast<HBRUSH>(
      static_cast<INT_PTR>(SystemColourIndex(layout::PaletteColourOf(kForm1.colour)->system) + 1));
  form.lpszClassName = kFormClass;
  ::RegisterClassExW(&form);
  RegisterControlClasses(form);
}

TForm1::TForm1(HINSTANCE instance, HWND applicationWindow) : applicationWindow_(applicationWindow) {
  chooseFont();
  setUpFrame(instance);
  createControls(instance);
  stackControls();
  chainTabOrder();
  notice_.emplace(window_);
  UpdateScrollBars();
}

// The font follows the screen's resolution, and the places the font's "0"
// (its line height), so that every label still holds its text. Edit boxes
// take the line height of the font they draw with.
void TForm1::chooseFont() {
  const int pixelsPerInch = static_cast<int>(::GetDpiForSystem());
  const int characterHeight =
      -layout::ScaledFontHeight(kForm1.fontHeight, pixelsPerInch, kForm1.designPixelsPerInch);
  const WindowFont font =
      ChooseWindowFont(Wide(kForm1.fontFace), characterHeight, [](const WindowFont& f) {
        return EveryLabelFits(kForm1Controls, f, kForm1.designZeroHeight);
      });
  font_ = font.regular;
  boldFont_ = font.bold;
  measures_.zeroHeight = font.zeroHeight > 0 ? font.zeroHeight : kForm1.designZeroHeight;
  measures_.lineHeight = LineHeight(font_);
}

// The window itself, hidden, owned by the application window.
void TForm1::setUpFrame(HINSTANCE instance) {
  const std::wstring caption = Wide(kForm1.caption);
  window_ = ::CreateWindowExW(WS_EX_CONTROLPARENT, kFormClass, caption.c_str(),
                              WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, kForm1.outer.left,
                              kForm1.outer.top, kForm1.outer.width, kForm1.outer.height,
                              applicationWindow_, nullptr, instance, this);
}

// Every control of the table, in creation order, at its place on this screen;
// its id is its row's place in the table plus one.
void TForm1::createControls(HINSTANCE instance) {
  int id = 0;
  for (const ControlRow& row : kForm1Controls) {
    auto control = std::make_unique<ControlWindow>();
    control->row = &row;
    control->text = Wide(row.text);
    const HWND parent = row.parent == kForm1.name ? window_ : Control(row.parent);
    const Creation at{
        instance, parent, layout::ScaledPlace(row, measures_, kForm1.designZeroHeight),
        ++id,     font_,  boldFont_};
    CreateControlWindow(*control, at);
    if (parent == window_) {
      extent_.cx = std::max<LONG>(extent_.cx, at.place.left + at.place.width);
      extent_.cy = std::max<LONG>(extent_.cy, at.place.top + at.place.height);
    }
    controls_.push_back(std::move(control));
  }
}

// Windowed siblings stack in creation order, each above the ones before
// (Windows puts a new child at the bottom); labels and pictures lie beneath
// the windowed controls of their parent.
void TForm1::stackControls() {
  for (const auto& control : controls_) {
    ::SetWindowPos(control->window, layout::IsWindowed(*control->row) ? HWND_TOP : HWND_BOTTOM, 0,
                   0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

// Tab walks the table's chain (layout::TabChain).
void TForm1::chainTabOrder() {
  for (const ControlRow* stop : layout::TabChain(kForm1Controls, kForm1.name))
    tabChain_.push_back(Control(stop->name));
}

TForm1::~TForm1() {
  if (::IsWindow(window_)) ::DestroyWindow(window_);
  for (const auto& c : controls_) DeleteControlObjects(*c);
  ::DeleteObject(font_);
  ::DeleteObject(boldFont_);
}

HWND TForm1::Control(std::string_view name) const {
  for (const auto& c : controls_)
    if (c->row->name == name) return c->window;
  return nullptr;
}

void TForm1::Show() {
  if (applicationWindow_ != nullptr) ShowApplicationWindow(applicationWindow_);
  ::ShowWindow(window_, SW_SHOWNORMAL);
  ::UpdateWindow(window_);
  ::SetForegroundWindow(window_);
  // The first stop that can take the focus takes it: the hidden Button1.
  const std::size_t first = layout::FirstTabStop(
      tabChain_.size(), [this](std::size_t stop) { return CanTakeFocus(stop); });
  if (first < tabChain_.size()) ::SetFocus(tabChain_[first]);
}

LRESULT CALLBACK TForm1::FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) KeepCreateParam(window, lParam);
  auto* form = DataOf<TForm1>(window);
  if (form == nullptr || form->window_ == nullptr)
    return ::DefWindowProcW(window, message, wParam, lParam);
  return form->HandleMessage(message, wParam, lParam);
}

// An edit box's colours, from its row.
LRESULT TForm1::ColourEditBox(HWND box, HDC dc) const {
  for (const auto& c : controls_) {
    if (c->window == box && c->brush != nullptr) {
      ::SetBkColor(dc, c->back);
      ::SetTextColor(dc, c->fore);
      return reinterpret_cast<LRESULT>(c->brush);
    }
  }
  return ::DefWindowProcW(window_, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                          reinterpret_cast<LPARAM>(box));
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED && lParam != 0) {
        const int id = LOWORD(wParam);
        if (id >= 1 && id <= static_cast<int>(controls_.size()))
          RunCommand(controls_[static_cast<std::size_t>(id - 1)]->row->command);
        return 0;
      }
      break;
    case WM_CTLCOLOREDIT:
      return ColourEditBox(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
    case WM_SYSCOMMAND:
      // The application minimises, taking this window with it: the taskbar
      // entry, which is the application's, then restores both.
      if ((wParam & 0xFFF0) == SC_MINIMIZE && applicationWindow_ != nullptr) {
        MinimizeApplication(applicationWindow_);
        return 0;
      }
      break;
    case WM_SIZE: UpdateScrollBars(); return 0;
    case WM_HSCROLL: Scroll(SB_HORZ, wParam); return 0;
    case WM_VSCROLL: Scroll(SB_VERT, wParam); return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: ScrollByWheel(message, wParam); return 0;
    case WM_DESTROY: ::PostQuitMessage(0); return 0;
  }
  return ::DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace lagoral::win32
