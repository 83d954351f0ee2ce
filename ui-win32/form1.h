#pragma once
// The main window, Form1, on the system's own controls, built in named steps
// from the layout table (lagoral/layout/form1_controls.h), as the Qt window
// is. Each control's id is its row's place in the table plus one; labels and
// buttons carry their caption as window text (control_windows.h). Labels and
// pictures lie beneath the windowed controls.
//
// Its jobs stand in files of their own: building it (form1.cpp), its
// controls and their painting (control_windows.cpp), scrolling
// (form1_scrolling.cpp), the keyboard (form1_keyboard.cpp) and the controls
// as the two commands use them (form1_commands.cpp; their steps are
// layout/commands.h).

#include <windows.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "lagoral/layout/control_row.h"
#include "lagoral/layout/screen_scaling.h"
#include "screen_reader_notice.h"
#include "wheel_scrolling.h"

namespace lagoral::win32 {

struct ControlWindow;

class TForm1 {
public:
  // Creates the window, hidden, owned by the application window.
  TForm1(HINSTANCE instance, HWND applicationWindow);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  HWND Window() const { return window_; }
  // The window of the control called name, or nullptr.
  HWND Control(std::string_view name) const;

  // Shows the window at its designed place and gives the focus to the first
  // control of the tab order.
  void Show();

  // A key of the message loop's that this window handles itself, before it
  // is translated and dispatched: Tab and Shift+Tab walk the window's tab
  // order (not the stacking order, which is what the dialog manager would
  // walk); Enter on a focused button presses it. Whether it was handled.
  bool HandleKey(const MSG& message);

  // Moves the focus to the next (or previous) control of the tab order, the
  // way Tab and Shift+Tab do; an edit box reached so selects its whole text.
  void MoveFocus(bool backwards);

  // "Calcular" and "Limpar"; an error goes to the error display once the
  // command has ended.
  void btncalcClick();
  void btnlimparClick();

  static void RegisterClasses(HINSTANCE instance);

private:
  // The steps of building the window, in the order the constructor takes them.
  void chooseFont();
  void setUpFrame(HINSTANCE instance);
  void createControls(HINSTANCE instance);
  void stackControls();
  void chainTabOrder();

  // Whether stop `stop` of the tab chain can take the focus now: shown and
  // enabled.
  bool CanTakeFocus(std::size_t stop) const;

  static LRESULT CALLBACK FormProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT HandleMessage(UINT, WPARAM, LPARAM);
  void RunCommand(layout::Command command);
  LRESULT ColourEditBox(HWND box, HDC dc) const;
  void UpdateScrollBars();
  void Scroll(int bar, WPARAM request);
  void ScrollByWheel(UINT message, WPARAM wParam);

  HWND window_ = nullptr;
  HWND applicationWindow_ = nullptr;
  HFONT font_ = nullptr, boldFont_ = nullptr;
  layout::FontMeasures measures_{};                       // of the window font, for the places
  std::vector<std::unique_ptr<ControlWindow>> controls_;  // in creation order
  std::vector<HWND> tabChain_;
  std::optional<ScreenReaderNotice> notice_;
  SIZE extent_{};     // the area the controls occupy
  POINT scrolled_{};  // how far the controls are scrolled
  bool updatingScrollBars_ = false;
  WheelScrolling wheel_;
};

}  // namespace lagoral::win32
