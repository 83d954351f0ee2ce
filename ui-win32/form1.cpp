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
#include "lagoral/layout/result_boxes.h"
#include "lagoral/layout/tab_chain.h"
#include "text.h"
#include "wheel_scrolling.h"
#include "window_font.h"
#include "window_text.h"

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

// Writes each result into the edit box of its name; a name with no box ends
// the run as any error does (layout::ResultBox).
class ResultBoxWriter final : public ResultWriter {
public:
  explicit ResultBoxWriter(const TForm1& form) : form_(form) {}
  void WriteResult(std::string_view name, std::string_view text) override {
    const HWND box = form_.Control(layout::ResultBox(name).name);
    const std::wstring wide = Wide(text);
    if (WindowText(box) != wide)
      ::SetWindowTextW(box, wide.c_str());  // an equal text is left untouched
  }

private:
  const TForm1& form_;
};

// Where and under which parent a control is made.
struct Creation {
  HINSTANCE instance;
  HWND parent;
  layout::Place place;
  int id;
};

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

void MakeWindow(TForm1::ControlWindow& control, const Creation& at, const wchar_t* windowClass,
                DWORD style, DWORD exStyle) {
  control.window = ::CreateWindowExW(
      exStyle, windowClass, control.text.c_str(), style, at.place.left, at.place.top,
      at.place.width, at.place.height, at.parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(at.id)), at.instance, &control);
}

// One factory per kind of control.

void CreatePanel(TForm1::ControlWindow& control, const Creation& at) {
  MakeWindow(control, at, kPanelClass, kChildStyle | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
}

void CreateLabel(TForm1::ControlWindow& control, const Creation& at, HFONT regular, HFONT bold) {
  const ControlRow& row = *control.row;
  control.font = row.fontStyle == layout::FontStyle::Bold ? bold : regular;
  control.back = ColourOf(row.colour, ::GetSysColor(COLOR_BTNFACE));
  control.fore = ColourOf(row.fontColour, ::GetSysColor(COLOR_WINDOWTEXT));
  MakeWindow(control, at, kLabelClass, kChildStyle, 0);
}

void CreateImage(TForm1::ControlWindow& control, const Creation& at) {
  control.bitmap = static_cast<HBITMAP>(::LoadImageW(
      at.instance, Wide(control.row->picture).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  MakeWindow(control, at, kImageClass, kChildStyle, 0);
}

void CreateEdit(TForm1::ControlWindow& control, const Creation& at, HFONT font) {
  const ControlRow& row = *control.row;
  control.back = ColourOf(row.colour, ::GetSysColor(COLOR_WINDOW));
  control.fore = ColourOf(row.fontColour, ::GetSysColor(COLOR_WINDOWTEXT));
  control.brush = ::CreateSolidBrush(control.back);
  MakeWindow(control, at, L"EDIT", kChildStyle | WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT,
             WS_EX_CLIENTEDGE);
  ::SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  PassWheelToWindow(control.window);
}

void CreateButton(TForm1::ControlWindow& control, const Creation& at, HFONT font) {
  MakeWindow(control, at, L"BUTTON", kChildStyle | WS_TABSTOP | BS_PUSHBUTTON, 0);
  ::SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  PassWheelToWindow(control.window);
}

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
  chooseFont();
  setUpFrame(instance);
  createControls(instance);
  stackControls();
  chainTabOrder();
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
    const Creation at{instance, parent,
                      layout::ScaledPlace(row, measures_, kForm1.designZeroHeight), ++id};
    switch (row.kind) {
      case ControlKind::Panel: CreatePanel(*control, at); break;
      case ControlKind::Label: CreateLabel(*control, at, font_, boldFont_); break;
      case ControlKind::Image: CreateImage(*control, at); break;
      case ControlKind::Edit: CreateEdit(*control, at, font_); break;
      case ControlKind::Button: CreateButton(*control, at, font_); break;
    }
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
    const ControlKind kind = control->row->kind;
    const bool painted = kind == ControlKind::Label || kind == ControlKind::Image;
    ::SetWindowPos(control->window, painted ? HWND_BOTTOM : HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

// Tab walks the table's chain (layout::TabChain).
void TForm1::chainTabOrder() {
  for (const ControlRow* stop : layout::TabChain(kForm1Controls, kForm1.name))
    tabChain_.push_back(Control(stop->name));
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
  const auto [length, width, height] = layout::BoxesCalcularReads();
  const auto text = [this](const ControlRow* box) { return Utf8(WindowText(Control(box->name))); };
  RunCalculation(text(length), text(width), text(height), writer);
}

void TForm1::btnlimparClick() {
  for (const ControlRow* box : layout::BoxesLimparEmpties())
    ::SetWindowTextW(Control(box->name), L"");
  // The focus can go only to a shown, enabled box in a shown, enabled window.
  const ControlRow& focused = layout::BoxLimparFocuses();
  const auto usable = [](HWND w) { return ::IsWindowVisible(w) && ::IsWindowEnabled(w); };
  const bool active = ::GetActiveWindow() == window_;
  for (const ControlRow* row : layout::FocusNeeds(focused)) {
    if (!usable(Control(row->name)))
      throw EInvalidOperation(std::string(layout::kCannotFocusMessage));
  }
  if (!active && !usable(window_))
    throw EInvalidOperation(std::string(layout::kCannotFocusMessage));
  if (!active) ::SetActiveWindow(window_);
  ::SetFocus(Control(focused.name));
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
