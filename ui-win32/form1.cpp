#include "form1.h"

#include <algorithm>
#include <string>

#include "application_window.h"
#include "colours.h"
#include "error_display.h"
#include "label_text.h"
#include "lagoral/calculation.h"
#include "lagoral/errors.h"
#include "lagoral/layout/form1_controls.h"
#include "lagoral/layout/form1_properties.h"
#include "screen_scaling.h"
#include "text.h"
#include "wheel_scrolling.h"
#include "window_font.h"

namespace lagoral::win32 {

using layout::ControlKind;
using layout::ControlRow;
using layout::kForm1;
using layout::kForm1Controls;

// What a control's window needs to paint itself and to be found.
struct TForm1::ControlWindow {
  const ControlRow* row = nullptr;
  HWND window = nullptr;
  COLORREF back = 0, fore = 0;
  HBRUSH brush = nullptr;  // edit boxes: their colour
  HFONT font = nullptr;
  HBITMAP bitmap = nullptr;  // pictures
  std::wstring text;
};

namespace {

constexpr wchar_t kFormClass[] = L"TForm1";
constexpr wchar_t kPanelClass[] = L"TPanel";
constexpr wchar_t kLabelClass[] = L"TLabel";
constexpr wchar_t kImageClass[] = L"TImage";

// The owner of a control: the control data it was created with.
template <class T>
T* DataOf(HWND window) {
  return reinterpret_cast<T*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT KeepCreateParam(HWND window, LPARAM lParam) {
  const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
  ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  return 0;
}

// Panels: a raised bevel one pixel wide just inside, the face colour within.
// Their children's notices go to the form, and so does the wheel.
LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = ::BeginPaint(window, &paint);
      RECT r;
      ::GetClientRect(window, &r);
      ::FillRect(dc, &r, ::GetSysColorBrush(COLOR_BTNFACE));
      const auto line = [&](int x0, int y0, int x1, int y1, int colour) {
        RECT edge{x0, y0, x1, y1};
        ::FillRect(dc, &edge, ::GetSysColorBrush(colour));
      };
      line(0, 0, r.right, 1, COLOR_BTNHIGHLIGHT);
      line(0, 0, 1, r.bottom, COLOR_BTNHIGHLIGHT);
      line(0, r.bottom - 1, r.right, r.bottom, COLOR_BTNSHADOW);
      line(r.right - 1, 0, r.right, r.bottom, COLOR_BTNSHADOW);
      ::EndPaint(window, &paint);
      return 0;
    }
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      return ::SendMessageW(::GetAncestor(window, GA_ROOT), message, wParam, lParam);
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

// Labels: filled with their colour, then their text (label_text.h); they tell
// their font as controls do. Pictures: the bitmap at natural size from the
// top-left corner, cut off at the edges. Both paint into a given device context
// too (WM_PRINTCLIENT). Neither takes the mouse: it goes to the parent.
void PaintControl(HWND window, HDC dc) {
  const auto* c = DataOf<const TForm1::ControlWindow>(window);
  if (c == nullptr) return;
  RECT r;
  ::GetClientRect(window, &r);
  if (c->bitmap != nullptr) {
    // Where the control is larger than its bitmap (a scaled layout), the
    // face colour shows.
    ::FillRect(dc, &r, ::GetSysColorBrush(COLOR_BTNFACE));
    BITMAP size{};
    ::GetObjectW(c->bitmap, sizeof size, &size);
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
  const HGDIOBJ old = ::SelectObject(dc, c->font);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, c->fore);
  DrawLabelText(dc, c->text, r);
  ::SelectObject(dc, old);
}

LRESULT CALLBACK PaintedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE: KeepCreateParam(window, lParam); break;
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      PaintControl(window, ::BeginPaint(window, &paint));
      ::EndPaint(window, &paint);
      return 0;
    }
    case WM_PRINTCLIENT: PaintControl(window, reinterpret_cast<HDC>(wParam)); return 0;
    case WM_GETFONT: {
      const auto* c = DataOf<const TForm1::ControlWindow>(window);
      return c != nullptr ? reinterpret_cast<LRESULT>(c->font) : 0;
    }
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

// Writes each result into the edit box of its name.
class ResultBoxWriter final : public ResultWriter {
public:
  explicit ResultBoxWriter(const TForm1& form) : form_(form) {}
  void WriteResult(std::string_view name, std::string_view text) override {
    const HWND box = form_.Control(name);
    if (box == nullptr) return;
    const std::wstring wide = Wide(text);
    const int length = ::GetWindowTextLengthW(box);
    std::wstring shown(static_cast<std::size_t>(length) + 1, L'\0');
    shown.resize(static_cast<std::size_t>(::GetWindowTextW(box, shown.data(), length + 1)));
    if (shown != wide) ::SetWindowTextW(box, wide.c_str());  // an equal text is left untouched
  }

private:
  const TForm1& form_;
};

std::string TextOf(HWND box) {
  const int length = ::GetWindowTextLengthW(box);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(box, text.data(), length + 1)));
  return Utf8(text);
}

}  // namespace

void TForm1::RegisterClasses(HINSTANCE instance) {
  WNDCLASSEXW form{};
  form.cbSize = sizeof form;
  form.lpfnWndProc = FormProc;
  form.hInstance = instance;
  form.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  form.lpszClassName = kFormClass;
  ::RegisterClassExW(&form);

  WNDCLASSEXW panel = form;
  panel.lpfnWndProc = PanelProc;
  panel.hbrBackground = nullptr;
  panel.lpszClassName = kPanelClass;
  ::RegisterClassExW(&panel);

  WNDCLASSEXW painted = panel;
  painted.lpfnWndProc = PaintedProc;
  painted.lpszClassName = kLabelClass;
  ::RegisterClassExW(&painted);
  painted.lpszClassName = kImageClass;
  ::RegisterClassExW(&painted);
}

TForm1::TForm1(HINSTANCE instance, HWND applicationWindow) : applicationWindow_(applicationWindow) {
  // The font follows the screen's resolution, and the places the font's "0"
  // (its line height), so that every label still holds its text.
  const int pixelsPerInch = static_cast<int>(::GetDpiForSystem());
  const int characterHeight =
      -ScaledFontHeight(kForm1.fontHeight, pixelsPerInch, kForm1.designPixelsPerInch);
  const WindowFont font =
      ChooseWindowFont(Wide(kForm1.fontFace), characterHeight, [](const WindowFont& f) {
        return EveryLabelFits(kForm1Controls, f, kForm1.designZeroHeight);
      });
  font_ = font.regular;
  boldFont_ = font.bold;
  const int zeroHeight = font.zeroHeight > 0 ? font.zeroHeight : kForm1.designZeroHeight;

  const std::wstring caption = Wide(kForm1.caption);
  window_ = ::CreateWindowExW(WS_EX_CONTROLPARENT, kFormClass, caption.c_str(),
                              WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, kForm1.outer.left,
                              kForm1.outer.top, kForm1.outer.width, kForm1.outer.height,
                              applicationWindow, nullptr, instance, this);

  const COLORREF face3d = ::GetSysColor(COLOR_BTNFACE);
  std::vector<std::pair<std::string_view, HWND>> byName{{kForm1.name, window_}};
  const auto parentOf = [&](std::string_view name) {
    for (const auto& [n, w] : byName)
      if (n == name) return w;
    return HWND{};
  };
  int id = 0;
  for (const ControlRow& row : kForm1Controls) {
    auto control = std::make_unique<ControlWindow>();
    control->row = &row;
    control->text = Wide(row.text);
    const HWND parent = parentOf(row.parent);
    const RECT place = ScaledPlace(row.place, zeroHeight, kForm1.designZeroHeight);
    int height = place.bottom - place.top;
    if (row.kind == ControlKind::Edit) {
      TEXTMETRICW metrics{};
      if (const HDC dc = ::GetDC(nullptr)) {
        const HGDIOBJ old = ::SelectObject(dc, font_);
        ::GetTextMetricsW(dc, &metrics);
        ::SelectObject(dc, old);
        ::ReleaseDC(nullptr, dc);
      }
      height = metrics.tmHeight + 8;  // an edit box's own rule: its line and 8
    }
    const wchar_t* windowClass = kLabelClass;
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    DWORD exStyle = 0;
    switch (row.kind) {
      case ControlKind::Panel:
        windowClass = kPanelClass;
        style |= WS_CLIPCHILDREN;
        exStyle = WS_EX_CONTROLPARENT;
        break;
      case ControlKind::Label:
        control->font = row.fontStyle == layout::FontStyle::Bold ? boldFont_ : font_;
        control->back = ColourOf(row.colour, face3d);
        control->fore = ColourOf(row.fontColour, ::GetSysColor(COLOR_WINDOWTEXT));
        break;
      case ControlKind::Image:
        windowClass = kImageClass;
        control->bitmap = static_cast<HBITMAP>(::LoadImageW(
            instance, Wide(row.picture).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        break;
      case ControlKind::Edit:
        windowClass = L"EDIT";
        style |= WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT;
        exStyle = WS_EX_CLIENTEDGE;
        control->back = ColourOf(row.colour, ::GetSysColor(COLOR_WINDOW));
        control->fore = ColourOf(row.fontColour, ::GetSysColor(COLOR_WINDOWTEXT));
        control->brush = ::CreateSolidBrush(control->back);
        break;
      case ControlKind::Button:
        windowClass = L"BUTTON";
        style |= WS_TABSTOP | BS_PUSHBUTTON;
        break;
    }
    control->window = ::CreateWindowExW(exStyle, windowClass, control->text.c_str(), style,
                                        place.left, place.top, place.right - place.left, height,
                                        parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(++id)),
                                        instance, control.get());
    if (row.kind == ControlKind::Edit || row.kind == ControlKind::Button) {
      ::SendMessageW(control->window, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
      PassWheelToWindow(control->window);
    }
    // Windowed siblings stack in creation order, each above the ones before
    // (Windows puts a new child at the bottom); labels and pictures lie
    // beneath the windowed controls of their parent.
    const bool painted = row.kind == ControlKind::Label || row.kind == ControlKind::Image;
    ::SetWindowPos(control->window, painted ? HWND_BOTTOM : HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (parent == window_) {
      extent_.cx = std::max<LONG>(extent_.cx, place.right);
      extent_.cy = std::max<LONG>(extent_.cy, place.top + height);
    }
    byName.emplace_back(row.name, control->window);
    controls_.push_back(std::move(control));
  }

  // Tab order: depth first, each parent's windowed children by their tab
  // order, a panel's own children in the panel's place.
  const auto visit = [&](auto&& self, std::string_view parent) -> void {
    std::vector<const ControlWindow*> children;
    for (const auto& c : controls_)
      if (c->row->parent == parent && c->row->tabOrder >= 0) children.push_back(c.get());
    std::stable_sort(children.begin(), children.end(),
                     [](const ControlWindow* a, const ControlWindow* b) {
                       return a->row->tabOrder < b->row->tabOrder;
                     });
    for (const ControlWindow* c : children) {
      if (c->row->kind == ControlKind::Panel)
        self(self, c->row->name);
      else
        tabChain_.push_back(c->window);
    }
  };
  visit(visit, kForm1.name);
  UpdateScrollBars();
}

TForm1::~TForm1() {
  if (::IsWindow(window_)) ::DestroyWindow(window_);
  for (const auto& c : controls_) {
    if (c->brush) ::DeleteObject(c->brush);
    if (c->bitmap) ::DeleteObject(c->bitmap);
  }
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
  // The first tab stop takes the focus: the hidden Button1.
  if (!tabChain_.empty()) ::SetFocus(tabChain_.front());
}

void TForm1::MoveFocus(bool backwards) {
  if (tabChain_.empty()) return;
  const HWND focus = ::GetFocus();
  auto at = std::find(tabChain_.begin(), tabChain_.end(), focus);
  std::size_t i = at == tabChain_.end() ? tabChain_.size() - 1 : at - tabChain_.begin();
  const std::size_t n = tabChain_.size();
  for (std::size_t step = 0; step < n; ++step) {
    i = backwards ? (i + n - 1) % n : (i + 1) % n;
    const HWND next = tabChain_[i];
    if (::IsWindowVisible(next) && ::IsWindowEnabled(next)) {
      ::SetFocus(next);
      wchar_t cls[8] = {};
      ::GetClassNameW(next, cls, 8);
      if (::lstrcmpiW(cls, L"EDIT") == 0) ::SendMessageW(next, EM_SETSEL, 0, -1);
      return;
    }
  }
}

void TForm1::btncalcClick() {
  ResultBoxWriter writer(*this);
  RunCalculation(TextOf(Control("edt1")), TextOf(Control("edt2")), TextOf(Control("edt3")), writer);
}

void TForm1::btnlimparClick() {
  for (const char* name : {"edt1", "edt2", "edt3"}) ::SetWindowTextW(Control(name), L"");
  for (int number = 1; number <= 29; ++number)
    if (number != 18) ::SetWindowTextW(Control("edtresul" + std::to_string(number)), L"");
  const HWND edt1 = Control("edt1");
  const HWND panel1 = Control("Panel1");
  const auto usable = [](HWND w) { return ::IsWindowVisible(w) && ::IsWindowEnabled(w); };
  const bool active = ::GetActiveWindow() == window_;
  if (!usable(edt1) || !usable(panel1) || (!active && !usable(window_)))
    throw EInvalidOperation("Cannot focus a disabled or invisible window");
  if (!active) ::SetActiveWindow(window_);
  ::SetFocus(edt1);
}

void TForm1::RunCommand(layout::Command command) {
  try {
    switch (command) {
      case layout::Command::Calcular: btncalcClick(); break;
      case layout::Command::Limpar: btnlimparClick(); break;
      case layout::Command::None: break;
    }
  } catch (const Exception& error) {
    ShowError(applicationWindow_, window_, error.Message());
  } catch (const std::exception& error) {
    ShowError(applicationWindow_, window_, error.what());
  }
}

void TForm1::UpdateScrollBars() {
  if (updatingScrollBars_) return;  // showing a bar resizes the client area
  updatingScrollBars_ = true;
  // The client area as it would be without scroll bars, then the bars that the
  // controls need in it (one bar can bring the other).
  RECT client;
  ::GetClientRect(window_, &client);
  const LONG style = ::GetWindowLongW(window_, GWL_STYLE);
  const int barWidth = ::GetSystemMetrics(SM_CXVSCROLL),
            barHeight = ::GetSystemMetrics(SM_CYHSCROLL);
  int width = client.right + (style & WS_VSCROLL ? barWidth : 0);
  int height = client.bottom + (style & WS_HSCROLL ? barHeight : 0);
  bool horizontal = width < extent_.cx, vertical = height < extent_.cy;
  if (horizontal && !vertical) vertical = height - barHeight < extent_.cy;
  if (vertical && !horizontal) horizontal = width - barWidth < extent_.cx;
  if (horizontal) height -= barHeight;
  if (vertical) width -= barWidth;
  for (const int bar : {SB_HORZ, SB_VERT}) {
    const bool shown = bar == SB_HORZ ? horizontal : vertical;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMax = shown ? (bar == SB_HORZ ? extent_.cx : extent_.cy) - 1 : 0;
    info.nPage = shown ? static_cast<UINT>(bar == SB_HORZ ? width : height) : 0;
    ::SetScrollInfo(window_, bar, &info, FALSE);
    ::ShowScrollBar(window_, bar, shown);
  }
  updatingScrollBars_ = false;
  // Scrolled back where the window grew past its controls.
  SCROLLINFO h{}, v{};
  h.cbSize = v.cbSize = sizeof h;
  h.fMask = v.fMask = SIF_POS;
  ::GetScrollInfo(window_, SB_HORZ, &h);
  ::GetScrollInfo(window_, SB_VERT, &v);
  const int dx = scrolled_.x - h.nPos, dy = scrolled_.y - v.nPos;
  if (dx != 0 || dy != 0) {
    scrolled_ = {h.nPos, v.nPos};
    ::ScrollWindowEx(window_, dx, dy, nullptr, nullptr, nullptr, nullptr,
                     SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
  }
}

void TForm1::Scroll(int bar, WPARAM request) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  ::GetScrollInfo(window_, bar, &info);
  int pos = info.nPos;
  switch (LOWORD(request)) {
    case SB_LINEUP: pos -= 8; break;
    case SB_LINEDOWN: pos += 8; break;
    case SB_PAGEUP: pos -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: pos += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK: pos = info.nTrackPos; break;
    case SB_TOP: pos = info.nMin; break;
    case SB_BOTTOM: pos = info.nMax; break;
  }
  info.fMask = SIF_POS;
  info.nPos = pos;
  ::SetScrollInfo(window_, bar, &info, TRUE);
  UpdateScrollBars();
}

LRESULT CALLBACK TForm1::FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) KeepCreateParam(window, lParam);
  auto* form = DataOf<TForm1>(window);
  if (form == nullptr || form->window_ == nullptr)
    return ::DefWindowProcW(window, message, wParam, lParam);
  return form->HandleMessage(message, wParam, lParam);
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
    case WM_CTLCOLOREDIT: {
      const auto box = reinterpret_cast<HWND>(lParam);
      for (const auto& c : controls_) {
        if (c->window == box && c->brush != nullptr) {
          const auto dc = reinterpret_cast<HDC>(wParam);
          ::SetBkColor(dc, c->back);
          ::SetTextColor(dc, c->fore);
          return reinterpret_cast<LRESULT>(c->brush);
        }
      }
      break;
    }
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
    case WM_MOUSEHWHEEL: {
      const WheelScroll wheel = wheel_.Take(message, wParam);
      for (int i = 0; i < wheel.count; ++i) Scroll(wheel.bar, wheel.request);
      return 0;
    }
    case WM_DESTROY: ::PostQuitMessage(0); return 0;
  }
  return ::DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace lagoral::win32
