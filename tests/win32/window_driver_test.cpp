// Lagoral.exe driven from outside, the way Windows UI tests drive a program:
// found by its window class, its controls enumerated and read with window
// messages, keys and clicks posted to it. Runs under Wine on a virtual screen.
// The program is the one beside this test; LAGORAL_SCREENSHOT names a bitmap
// file to save the window into.

#include <windows.h>
// After windows.h, which it needs.
#include <uxtheme.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "dib.h"
#include "example_tanks.h"
#include "lagoral/layout/form1_controls.h"
#include "tab_order.h"

namespace {

using lagoral::layout::ControlKind;
using lagoral::layout::kForm1;
using lagoral::layout::kForm1Controls;

std::wstring Wide(std::string_view text) {
  std::wstring out(text.size() * 2 + 1, L'\0');
  out.resize(static_cast<std::size_t>(
      ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(),
                            static_cast<int>(out.size()))));
  return out;
}

std::wstring TextOf(HWND window) {
  wchar_t text[512] = {};
  const LRESULT n = ::SendMessageW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
  return std::wstring(text, static_cast<std::size_t>(n));
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, 64);
  return name;
}

// Waits up to thirty seconds (a loaded machine starts Wine slowly) for find()
// to give a window.
template <class Find>
HWND WaitFor(Find find) {
  for (int i = 0; i < 600; ++i) {
    if (const HWND found = find()) return found;
    ::Sleep(50);
  }
  return nullptr;
}

// Whether done() comes true within the same wait.
template <class Done>
bool WaitUntil(Done done) {
  return WaitFor([&] { return done() ? ::GetDesktopWindow() : HWND{}; }) != nullptr;
}

// The first visible message box of a thread, or nullptr.
HWND MessageBoxOf(DWORD thread) {
  HWND found = nullptr;
  ::EnumThreadWindows(
      thread,
      [](HWND w, LPARAM out) -> BOOL {
        if (ClassOf(w) == L"#32770" && ::IsWindowVisible(w)) {
          *reinterpret_cast<HWND*>(out) = w;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

constexpr int kIconSize = 32;

// The pixels of a square of kIconSize from a rectangle's top-left corner, as
// 0x00RRGGBB, row by row; drawn by dc's current contents.
std::vector<std::uint32_t> PixelsOf(HDC dc, int left, int top) {
  const lagoral::test::Dib square(kIconSize, kIconSize, 32);
  ::BitBlt(square.dc(), 0, 0, kIconSize, kIconSize, dc, left, top, SRCCOPY);
  ::GdiFlush();
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < kIconSize; ++y)
    for (int x = 0; x < kIconSize; ++x) pixels.push_back(square.pixel(x, y));
  return pixels;
}

// The icon a static control shows, read from the screen.
std::vector<std::uint32_t> IconOnScreen(HWND control) {
  RECT r;
  ::GetWindowRect(control, &r);
  if (r.right - r.left < kIconSize || r.bottom - r.top < kIconSize) return {};
  const HDC screen = ::GetDC(nullptr);
  auto pixels = PixelsOf(screen, r.left, r.top);
  ::ReleaseDC(nullptr, screen);
  return pixels;
}

// One of the system's icons drawn in this process on a background of the
// colour 0x00RRGGBB.
std::vector<std::uint32_t> IconDrawnHere(const wchar_t* name, std::uint32_t background) {
  const HDC screen = ::GetDC(nullptr);
  const HDC memory = ::CreateCompatibleDC(screen);
  const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, kIconSize, kIconSize);
  const HGDIOBJ old = ::SelectObject(memory, bitmap);
  const HBRUSH brush = ::CreateSolidBrush(
      RGB((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF));
  const RECT all{0, 0, kIconSize, kIconSize};
  ::FillRect(memory, &all, brush);
  ::DrawIconEx(memory, 0, 0, ::LoadIconW(nullptr, name), kIconSize, kIconSize, 0, nullptr,
               DI_NORMAL);
  auto pixels = PixelsOf(memory, 0, 0);
  ::DeleteObject(brush);
  ::SelectObject(memory, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  return pixels;
}

// A system colour as "#RRGGBB".
std::string Hex(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
  return text;
}
std::string SystemColour(int index) {
  const COLORREF c = ::GetSysColor(index);
  return Hex(static_cast<std::uint32_t>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c));
}

// The two outer rings of a control's frame as the screen shows them, at the
// middle of each side: top (outer, inner), left, bottom, right.
using Rings = std::array<std::string, 8>;
Rings RingsOnScreen(HWND control) {
  RECT r;
  ::GetWindowRect(control, &r);
  const int width = r.right - r.left, height = r.bottom - r.top;
  const lagoral::test::Dib copy(width, height, 32);
  const HDC screen = ::GetDC(nullptr);
  ::BitBlt(copy.dc(), 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  ::ReleaseDC(nullptr, screen);
  ::GdiFlush();
  const int x = width / 2, y = height / 2;
  return {Hex(copy.pixel(x, 0)),          Hex(copy.pixel(x, 1)),
          Hex(copy.pixel(0, y)),          Hex(copy.pixel(1, y)),
          Hex(copy.pixel(x, height - 1)), Hex(copy.pixel(x, height - 2)),
          Hex(copy.pixel(width - 1, y)),  Hex(copy.pixel(width - 2, y))};
}

// Whether a rectangle of the screen holds more than one colour.
bool ShowsMoreThanOneColour(const RECT& r) {
  const int width = r.right - r.left, height = r.bottom - r.top;
  if (width <= 0 || height <= 0) return false;
  const lagoral::test::Dib copy(width, height, 32);
  const HDC screen = ::GetDC(nullptr);
  ::BitBlt(copy.dc(), 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  ::ReleaseDC(nullptr, screen);
  ::GdiFlush();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (copy.pixel(x, y) != copy.pixel(0, 0)) return true;
  return false;
}

// What a program tells screen readers through a live region: the text of
// each window that raises EVENT_OBJECT_LIVEREGIONCHANGED, as it is then.
// Out of context, the events come to this thread as it takes its messages.
class LiveRegionListener {
public:
  explicit LiveRegionListener(DWORD process) {
    told_ = &heard_;
    hook_ = ::SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED,
                              nullptr, &Heard, process, 0, WINEVENT_OUTOFCONTEXT);
  }
  ~LiveRegionListener() {
    if (hook_ != nullptr) ::UnhookWinEvent(hook_);
    told_ = nullptr;
  }
  LiveRegionListener(const LiveRegionListener&) = delete;
  LiveRegionListener& operator=(const LiveRegionListener&) = delete;

  bool Listening() const { return hook_ != nullptr; }
  // What was heard once count texts were, or the wait ran out.
  std::vector<std::wstring> Heard(std::size_t count) {
    WaitUntil([&] {
      MSG message;
      while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
      return heard_.size() >= count;
    });
    return heard_;
  }

private:
  static void CALLBACK Heard(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                             DWORD) {
    if (told_ != nullptr && object == OBJID_CLIENT && child == CHILDID_SELF)
      told_->push_back(TextOf(window));
  }

  static inline std::vector<std::wstring>* told_ = nullptr;
  HWINEVENTHOOK hook_ = nullptr;
  std::vector<std::wstring> heard_;
};

// Whether this system raises UI Automation notifications (Windows 10 1709
// on; not Wine 8), which a screen reader hears instead of the live region.
bool SystemHasUiAutomationNotifications() {
  const HMODULE automation = ::LoadLibraryW(L"uiautomationcore.dll");
  const bool has =
      automation != nullptr && ::GetProcAddress(automation, "UiaRaiseNotificationEvent") != nullptr;
  if (automation != nullptr) ::FreeLibrary(automation);
  return has;
}

class LagoralWindow : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    wchar_t path[MAX_PATH];
    const DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring program(path, n);
    program = program.substr(0, program.find_last_of(L'\\') + 1) + L"Lagoral.exe";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    ASSERT_TRUE(::CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                                 nullptr, &startup, &process_));
    // The form is shown once it has all its controls; it exists, hidden,
    // before that (a loaded machine can be slower than WaitForInputIdle).
    ::WaitForInputIdle(process_.hProcess, 10000);
    form_ = WaitFor([] {
      const HWND form = ::FindWindowW(L"TForm1", nullptr);
      return form != nullptr && ::IsWindowVisible(form) ? form : nullptr;
    });
    ASSERT_NE(form_, nullptr);
    thread_ = ::GetWindowThreadProcessId(form_, nullptr);
    ::EnumChildWindows(
        form_,
        [](HWND child, LPARAM) -> BOOL {
          const int id = ::GetDlgCtrlID(child);
          if (id >= 1 && id <= static_cast<int>(kForm1Controls.size()))
            controls_[std::string(kForm1Controls[static_cast<std::size_t>(id - 1)].name)] = child;
          else if (::GetParent(child) == form_ &&
                   ::lstrcmpiW(ClassOf(child).c_str(), L"Static") == 0)
            noticeRegion_ = child;
          ++childCount_;
          return TRUE;
        },
        0);
  }
  static void TearDownTestSuite() {
    if (form_ != nullptr) ::PostMessageW(form_, WM_CLOSE, 0, 0);
    if (process_.hProcess != nullptr) {
      const bool ended = ::WaitForSingleObject(process_.hProcess, 10000) == WAIT_OBJECT_0;
      EXPECT_TRUE(ended);
      if (!ended) ::TerminateProcess(process_.hProcess, 1);
      DWORD code = 1;
      ::GetExitCodeProcess(process_.hProcess, &code);
      EXPECT_EQ(code, 0u);
      ::CloseHandle(process_.hThread);
      ::CloseHandle(process_.hProcess);
    }
  }

  static HWND Control(const std::string& name) { return controls_.at(name); }
  static HWND Focus() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    ::GetGUIThreadInfo(thread_, &info);
    return info.hwndFocus;
  }
  // Whether the form becomes the program's active window within the wait.
  static bool FormBecomesActive() {
    return WaitFor([] {
             GUITHREADINFO info{};
             info.cbSize = sizeof info;
             ::GetGUIThreadInfo(thread_, &info);
             return info.hwndActive == form_ ? form_ : HWND{};
           }) != nullptr;
  }
  // Where a control is in the form's client area.
  static POINT PlaceInForm(const char* name) {
    RECT r;
    ::GetWindowRect(Control(name), &r);
    POINT p{r.left, r.top};
    ::ScreenToClient(form_, &p);
    return p;
  }
  static std::string NameOf(HWND window) {
    for (const auto& [name, w] : controls_)
      if (w == window) return name;
    return "(none)";
  }
  // Whether the form is the foreground window, which takes the keyboard and
  // the wheel, once asked to be: the system makes it so as the program takes
  // its messages.
  static bool FormInForeground() {
    ::SetForegroundWindow(form_);
    return WaitUntil([] { return ::GetForegroundWindow() == form_; });
  }
  // A key that moves the focus, pressed and released on the keyboard, Shift
  // held down when asked.
  static void Key(UINT key, bool shift = false) {
    std::vector<INPUT> inputs;
    const auto add = [&](WORD vk, DWORD flags) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wVk = vk;
      input.ki.dwFlags = flags;
      inputs.push_back(input);
    };
    if (shift) add(VK_SHIFT, 0);
    add(static_cast<WORD>(key), 0);
    add(static_cast<WORD>(key), KEYEVENTF_KEYUP);
    if (shift) add(VK_SHIFT, KEYEVENTF_KEYUP);
    ASSERT_TRUE(FormInForeground());
    const HWND before = Focus();
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    // The keys reach the program's queue through the input system, in their
    // own time: the focus moves as the program takes the key, and a message
    // sent after that comes back once it has handled it.
    ASSERT_TRUE(WaitUntil([&] { return Focus() != before; })) << "the key did not move the focus";
    ::SendMessageW(form_, WM_NULL, 0, 0);
  }
  // A click that must not open a box (which would block a sent click).
  static void Click(const char* name) {
    DWORD_PTR ignored;
    EXPECT_NE(::SendMessageTimeoutW(Control(name), BM_CLICK, 0, 0, SMTO_NORMAL, 10000, &ignored), 0)
        << name << " did not return: an error box?";
  }
  static void Type(const char* name, std::string_view text) {
    ::SendMessageW(Control(name), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
  }
  static std::vector<std::wstring> Results() {
    std::vector<std::wstring> texts;
    for (const auto name : lagoral::test::kResultOrder)
      texts.push_back(TextOf(Control(std::string(name))));
    return texts;
  }
  // Whether the screen shows the text of every result box that has one and
  // lies whole in the form's client area: more than one colour inside it.
  static bool ResultsOnScreen() {
    RECT client;
    ::GetClientRect(form_, &client);
    ::MapWindowPoints(form_, nullptr, reinterpret_cast<POINT*>(&client), 2);
    for (const auto name : lagoral::test::kResultOrder) {
      const HWND box = Control(std::string(name));
      RECT r, inside;
      ::GetClientRect(box, &r);
      ::MapWindowPoints(box, nullptr, reinterpret_cast<POINT*>(&r), 2);
      if (TextOf(box).empty() || !::IntersectRect(&inside, &r, &client) ||
          !::EqualRect(&inside, &r))
        continue;
      if (!ShowsMoreThanOneColour(r)) return false;
    }
    return true;
  }
  static std::vector<std::wstring> Expected(const auto& tank, char mark) {
    std::vector<std::wstring> texts;
    for (const auto text : tank) {
      std::string marked(text);
      std::replace(marked.begin(), marked.end(), ',', mark);
      texts.push_back(Wide(marked));
    }
    return texts;
  }
  static void SetDecimalSeparator(const wchar_t* separator) {
    ASSERT_TRUE(::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator));
    // As the Control Panel announces it.
    DWORD_PTR ignored;
    ::SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                          SMTO_ABORTIFHUNG, 5000, &ignored);
  }

  static inline PROCESS_INFORMATION process_{};
  static inline HWND form_ = nullptr;
  static inline DWORD thread_ = 0;
  static inline std::map<std::string, HWND> controls_;
  static inline HWND noticeRegion_ = nullptr;  // the live region of the notices, no control
  static inline int childCount_ = 0;
};

TEST_F(LagoralWindow, EveryControlAtItsPlaceAndSize) {
  RECT outer;
  ::GetWindowRect(form_, &outer);
  EXPECT_EQ(outer.left, kForm1.outer.left);
  EXPECT_EQ(outer.top, kForm1.outer.top);
  EXPECT_EQ(outer.right - outer.left, kForm1.outer.width);
  EXPECT_EQ(outer.bottom - outer.top, kForm1.outer.height);
  EXPECT_EQ(TextOf(form_), Wide(kForm1.caption));

  // The controls, and the live region of the notices for screen readers.
  EXPECT_EQ(childCount_, static_cast<int>(lagoral::layout::kForm1Controls.size()) + 1);
  ASSERT_EQ(controls_.size(), lagoral::layout::kForm1Controls.size());
  for (const auto& row : kForm1Controls) {
    SCOPED_TRACE(std::string(row.name));
    const HWND control = Control(std::string(row.name));
    const HWND parent = ::GetParent(control);
    EXPECT_EQ(parent, row.parent == kForm1.name ? form_ : Control(std::string(row.parent)));
    RECT r;
    ::GetWindowRect(control, &r);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, row.place.left);
    EXPECT_EQ(r.top, row.place.top);
    EXPECT_EQ(r.right - r.left, row.place.width);
    EXPECT_EQ(r.bottom - r.top, row.kind == ControlKind::Edit ? 21 : row.place.height);
    const wchar_t* expectedClass = L"TLabel";
    switch (row.kind) {
      case ControlKind::Panel: expectedClass = L"TPanel"; break;
      case ControlKind::Image: expectedClass = L"TImage"; break;
      case ControlKind::Edit: expectedClass = L"Edit"; break;
      case ControlKind::Button: expectedClass = L"Button"; break;
      case ControlKind::Label: break;
    }
    EXPECT_EQ(::lstrcmpiW(ClassOf(control).c_str(), expectedClass), 0) << ClassOf(control).size();
    if (row.kind == ControlKind::Label || row.kind == ControlKind::Button) {
      EXPECT_EQ(TextOf(control), Wide(row.text));
    }
  }
  // Panel2, created after Button1, covers it: the point in Button1's middle
  // belongs to Panel2 (or a label on it).
  RECT button;
  ::GetWindowRect(Control("Button1"), &button);
  const POINT middle{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
  POINT inForm = middle;
  ::ScreenToClient(form_, &inForm);
  EXPECT_EQ(::ChildWindowFromPointEx(form_, inForm, CWP_SKIPINVISIBLE), Control("Panel2"));
}

TEST_F(LagoralWindow, TabWalksTheTabOrderFromTheHiddenButton) {
  const auto& order = lagoral::test::kTabOrder;
  // At start the focus is on Button1, under Panel2.
  EXPECT_EQ(NameOf(Focus()), "Button1");
  for (std::size_t i = 1; i <= std::size(order); ++i) {
    Key(VK_TAB);
    EXPECT_EQ(NameOf(Focus()), order[i % std::size(order)]) << "after " << i << " Tab";
  }
  Key(VK_TAB, true);
  EXPECT_EQ(NameOf(Focus()), "edtresul27");
  // A box reached by Tab has its whole text selected.
  Type("edtresul26", "1234");
  Key(VK_TAB, true);
  DWORD start = 1, end = 0;
  ::SendMessageW(Control("edtresul26"), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 4u);
}

TEST_F(LagoralWindow, CalcularFillsTheResultBoxesOfBothExampleTanks) {
  SetDecimalSeparator(L",");
  Type("edt1", "60");
  Type("edt2", "30");
  Type("edt3", "40");
  Click("btncalc");
  EXPECT_EQ(Results(), Expected(lagoral::test::kTank60x30x40, ','));
  Type("edt1", "80,5");
  Type("edt2", "35,2");
  Type("edt3", "45,7");
  Click("btncalc");
  EXPECT_EQ(Results(), Expected(lagoral::test::kTank80x35x45, ','));
}

TEST_F(LagoralWindow, DecimalMarkFollowsTheRegionalSettingsWhileRunning) {
  SetDecimalSeparator(L".");
  Type("edt1", "80.5");
  Type("edt2", "35.2");
  Type("edt3", "45.7");
  Click("btncalc");
  EXPECT_EQ(Results(), Expected(lagoral::test::kTank80x35x45, '.'));
  SetDecimalSeparator(L",");
  Type("edt1", "80,5");
  Type("edt2", "35,2");
  Type("edt3", "45,7");
  Click("btncalc");
  EXPECT_EQ(Results(), Expected(lagoral::test::kTank80x35x45, ','));
}

TEST_F(LagoralWindow, ErrorBoxTellsTheMessageUnderTheTitleWithTheStopIcon) {
  SetDecimalSeparator(L",");
  Type("edt1", "");
  const std::wstring before = TextOf(Control("edtresul1"));
  // Posted: the box is modal inside the click.
  ::PostMessageW(Control("btncalc"), BM_CLICK, 0, 0);
  const HWND box = WaitFor([] { return MessageBoxOf(thread_); });
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TextOf(box), L"Lagoral");
  // The box's statics: the icon, and the text.
  struct Statics {
    HICON icon = nullptr;
    HWND iconControl = nullptr;
    std::wstring text;
  } statics;
  ::EnumChildWindows(
      box,
      [](HWND child, LPARAM out) -> BOOL {
        auto& found = *reinterpret_cast<Statics*>(out);
        if (::lstrcmpiW(ClassOf(child).c_str(), L"Static") != 0) return TRUE;
        if ((::GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
          found.icon = reinterpret_cast<HICON>(::SendMessageW(child, STM_GETICON, 0, 0));
          found.iconControl = child;
        } else if (!TextOf(child).empty())
          found.text = TextOf(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&statics));
  EXPECT_EQ(statics.text, L"'' is not a valid floating point value.");
  EXPECT_EQ(::GetWindow(box, GW_OWNER), ::GetWindow(form_, GW_OWNER));  // the application window
  EXPECT_FALSE(::IsWindowEnabled(form_));
  // An icon is shown. Its handle means nothing here (each process holds its
  // own copy of the system's icons), so its pixels on the screen are compared
  // with the system's stop icon drawn here on the same background.
  EXPECT_NE(statics.icon, nullptr);
  ASSERT_NE(statics.iconControl, nullptr);
  ::RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  // The screen shows the painting a moment after it is done.
  WaitUntil([&] {
    const std::vector<std::uint32_t> on = IconOnScreen(statics.iconControl);
    return !on.empty() && on == IconDrawnHere(IDI_ERROR, on.front());
  });
  const std::vector<std::uint32_t> shown = IconOnScreen(statics.iconControl);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown, IconDrawnHere(IDI_ERROR, shown.front()));
  EXPECT_NE(shown, IconDrawnHere(IDI_WARNING, shown.front()));  // the comparison tells icons apart
  EXPECT_NE(::GetDlgItem(box, IDOK), nullptr);
  EXPECT_EQ(::GetDlgItem(box, IDCANCEL), nullptr);
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitFor([&] { return ::IsWindow(box) ? HWND{} : form_; }) != nullptr);
  EXPECT_TRUE(::IsWindowEnabled(form_));
  EXPECT_EQ(TextOf(Control("edtresul1")), before);
}

TEST_F(LagoralWindow, LimparEmptiesEveryBoxAndFocusesTheLength) {
  Type("edt1", "60");
  Type("edtresul29", "typed");
  Click("btnlimpar");
  for (const auto& row : kForm1Controls) {
    if (row.kind == ControlKind::Edit) {
      EXPECT_EQ(TextOf(Control(std::string(row.name))), L"") << row.name;
    }
  }
  EXPECT_EQ(NameOf(Focus()), "edt1");
}

// Each command tells screen readers what it did, in the notices every front
// end sends: the live region of no size holds each, and, where the system has
// no UI Automation notifications, tells of its change. While a command runs
// the last notice is withdrawn, so that the error box of a failed run is not
// read with it.
TEST_F(LagoralWindow, CommandsTellScreenReadersWhatTheyDid) {
  ASSERT_NE(noticeRegion_, nullptr);
  RECT size;
  ::GetClientRect(noticeRegion_, &size);
  EXPECT_TRUE(::IsRectEmpty(&size));
  EXPECT_EQ(::GetWindowLongW(noticeRegion_, GWL_STYLE) & WS_TABSTOP, 0);
  LiveRegionListener listener(process_.dwProcessId);
  ASSERT_TRUE(listener.Listening());
  const std::vector<std::wstring> notices{
      Wide("Resultados calculados. Volume: 72 litros."),
      Wide("Caixas esvaziadas. Digite o comprimento do aquário."),
      Wide("Cálculo interrompido pelo erro. As caixas que ele não alcançou mantêm os valores "
           "anteriores."),
  };

  Type("edt1", "60");
  Type("edt2", "30");
  Type("edt3", "40");
  Click("btncalc");
  EXPECT_EQ(TextOf(noticeRegion_), notices[0]);
  Click("btnlimpar");
  EXPECT_EQ(TextOf(noticeRegion_), notices[1]);

  Type("edt1", "abc");
  ::PostMessageW(Control("btncalc"), BM_CLICK, 0, 0);
  const HWND box = WaitFor([] { return MessageBoxOf(thread_); });
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TextOf(noticeRegion_), L"");
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitUntil([&] { return TextOf(noticeRegion_) == notices[2]; }));

  if (SystemHasUiAutomationNotifications()) {
    EXPECT_EQ(listener.Heard(0), std::vector<std::wstring>{}) << "told twice";
  } else {
    EXPECT_EQ(listener.Heard(notices.size()), notices);
  }
}

// The window as it shows, for people to look at.
TEST_F(LagoralWindow, Screenshot) {
  const char* path = std::getenv("LAGORAL_SCREENSHOT");
  if (path == nullptr) GTEST_SKIP() << "LAGORAL_SCREENSHOT names no file";
  Type("edt1", "60");
  Type("edt2", "30");
  Type("edt3", "40");
  Click("btncalc");
  ::RedrawWindow(form_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  // The screen shows the painting a moment after it is done: the picture is
  // taken once it shows the results.
  EXPECT_TRUE(WaitUntil(ResultsOnScreen)) << "the results did not reach the screen";
  RECT r;
  ::GetWindowRect(form_, &r);
  r.top = std::max<LONG>(r.top, 0);
  const int width = r.right - r.left, height = r.bottom - r.top;
  const lagoral::test::Dib shot(width, height, 24);
  const HDC screen = ::GetDC(nullptr);
  ::BitBlt(shot.dc(), 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  ::ReleaseDC(nullptr, screen);
  ::GdiFlush();
  const DWORD size = shot.stride() * static_cast<DWORD>(height);
  BITMAPFILEHEADER file{
      0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + size), 0, 0,
      sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
  std::FILE* out = std::fopen(path, "wb");
  ASSERT_NE(out, nullptr) << path;
  std::fwrite(&file, sizeof file, 1, out);
  std::fwrite(&shot.header(), sizeof shot.header(), 1, out);
  std::fwrite(shot.bits(), 1, size, out);
  std::fclose(out);
}

// The classic 3-D window throughout, as its panels are, also where the system
// draws its controls in a visual style (Wine's own theme is on by default):
// edit boxes sunken two pixels deep, buttons raised, in the system's 3-D colours.
TEST_F(LagoralWindow, EditBoxesSunkenAndButtonsRaisedInTheSystems3DColours) {
  EXPECT_TRUE(::IsThemeActive()) << "no visual style: flat controls could not show here";
  const Rings sunken{SystemColour(COLOR_BTNSHADOW),    SystemColour(COLOR_3DDKSHADOW),
                     SystemColour(COLOR_BTNSHADOW),    SystemColour(COLOR_3DDKSHADOW),
                     SystemColour(COLOR_BTNHIGHLIGHT), SystemColour(COLOR_3DLIGHT),
                     SystemColour(COLOR_BTNHIGHLIGHT), SystemColour(COLOR_3DLIGHT)};
  const Rings raised{SystemColour(COLOR_BTNHIGHLIGHT), SystemColour(COLOR_3DLIGHT),
                     SystemColour(COLOR_BTNHIGHLIGHT), SystemColour(COLOR_3DLIGHT),
                     SystemColour(COLOR_3DDKSHADOW),   SystemColour(COLOR_BTNSHADOW),
                     SystemColour(COLOR_3DDKSHADOW),   SystemColour(COLOR_BTNSHADOW)};
  // A focused button wears a black frame around its bevel: the other one.
  const char* button = NameOf(Focus()) == "btncalc" ? "btnlimpar" : "btncalc";
  ::RedrawWindow(form_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  for (const char* name : {"edt1", "edtresul1", button}) {
    const bool isButton = ::lstrcmpiW(ClassOf(Control(name)).c_str(), L"Button") == 0;
    const Rings& expected = isButton ? raised : sunken;
    // The screen shows the painting a moment after it is done.
    WaitUntil([&] { return RingsOnScreen(Control(name)) == expected; });
    EXPECT_EQ(RingsOnScreen(Control(name)), expected) << name;
  }
}

// Windows gives a taskbar entry to every visible top-level window that is
// unowned and no tool window, and to any with WS_EX_APPWINDOW. The program's
// one entry must be the application window's, with the title, not the long
// caption; the taskbar entry also restores what minimising the window hid.
TEST_F(LagoralWindow, TaskbarEntryIsTheApplicationWindowWithTheTitle) {
  struct Search {
    DWORD process;
    std::vector<HWND> entries;
  } search{process_.dwProcessId, {}};
  ::EnumWindows(
      [](HWND w, LPARAM out) -> BOOL {
        auto& found = *reinterpret_cast<Search*>(out);
        DWORD process = 0;
        ::GetWindowThreadProcessId(w, &process);
        if (process != found.process || !::IsWindowVisible(w)) return TRUE;
        const LONG_PTR exStyle = ::GetWindowLongPtrW(w, GWL_EXSTYLE);
        const bool unowned = ::GetWindow(w, GW_OWNER) == nullptr;
        if ((exStyle & WS_EX_APPWINDOW) || (unowned && !(exStyle & WS_EX_TOOLWINDOW)))
          found.entries.push_back(w);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  ASSERT_EQ(search.entries.size(), 1u);
  const HWND entry = search.entries.front();
  EXPECT_EQ(ClassOf(entry), L"TApplication");
  EXPECT_EQ(TextOf(entry), L"Lagoral");
  EXPECT_EQ(::GetWindow(form_, GW_OWNER), entry);
  EXPECT_EQ(::GetWindowLongPtrW(form_, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
  RECT zero;
  ::GetClientRect(entry, &zero);
  EXPECT_TRUE(::IsRectEmpty(&zero));

  ::SendMessageW(form_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(::IsIconic(entry));
  EXPECT_FALSE(::IsWindowVisible(form_));
  ::SendMessageW(entry, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(::IsIconic(entry));
  EXPECT_TRUE(::IsWindowVisible(form_));
  EXPECT_FALSE(::IsIconic(form_));
  // The form takes the activation back from the application window.
  EXPECT_TRUE(FormBecomesActive());
  // A click on the entry brings the application window to the front; the
  // form takes the activation from it.
  ASSERT_TRUE(::SetForegroundWindow(entry));
  // The activation comes to the program as messages sent to it: once one sent
  // after them is back, they have been handled.
  ::SendMessageW(entry, WM_NULL, 0, 0);
  EXPECT_TRUE(FormBecomesActive());
}

// The mouse wheel scrolls a window too small for its controls, as a Windows
// window scrolls: a notch by the lines the mouse settings give, a line being
// what a click on the scroll bar's arrow scrolls; with Shift, or tilted,
// sideways. Over an edit box it scrolls the window holding the box.
TEST_F(LagoralWindow, WheelScrollsTheWindowAndMovesItsControls) {
  UINT lines = 0, characters = 0;
  ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
  ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWHEELSCROLLCHARS, 0, &characters, 0));
  ASSERT_TRUE(lines > 0 && lines < 10 && characters > 0 && characters < 10);
  // Both scroll bars, with room to scroll a few notches either way: on a
  // screen of 144 dpi the window has them as it opens; else it is made smaller.
  RECT before;
  ::GetWindowRect(form_, &before);
  const auto bars = [] {
    const LONG style = ::GetWindowLongW(form_, GWL_STYLE);
    return (style & WS_VSCROLL) && (style & WS_HSCROLL);
  };
  if (!bars())
    ::SetWindowPos(form_, nullptr, 0, 0, 360, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(bars());
  const POINT start = PlaceInForm("edt1");

  // One line each way, by the arrows.
  ::SendMessageW(form_, WM_VSCROLL, SB_LINEDOWN, 0);
  ::SendMessageW(form_, WM_HSCROLL, SB_LINEDOWN, 0);
  const POINT arrowed = PlaceInForm("edt1");
  const LONG line = start.y - arrowed.y, column = start.x - arrowed.x;
  ASSERT_GT(line, 0);
  ASSERT_GT(column, 0);
  const auto moved = [&] {
    const POINT now = PlaceInForm("edt1");
    return POINT{arrowed.x - now.x, arrowed.y - now.y};
  };

  // The wheel as the mouse turns it, over the edit box with the focus. The
  // turn carries the pointer's place with it: the pointer could be elsewhere
  // by the time the turn is taken (a window that has just appeared under it
  // reports it there), and the wheel goes to the window under the pointer.
  Click("btnlimpar");
  ASSERT_EQ(NameOf(Focus()), "edt1");
  RECT box;
  ::GetWindowRect(Control("edt1"), &box);
  const int width = ::GetSystemMetrics(SM_CXSCREEN), height = ::GetSystemMetrics(SM_CYSCREEN);
  const auto absolute = [](LONG pixel, int pixels) {  // 0 to 65535 across the screen
    return (pixel * 65536 + pixels - 1) / pixels;
  };
  ASSERT_TRUE(FormInForeground());
  INPUT turn{};
  turn.type = INPUT_MOUSE;
  turn.mi.dx = absolute((box.left + box.right) / 2, width);
  turn.mi.dy = absolute((box.top + box.bottom) / 2, height);
  turn.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_WHEEL;
  turn.mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);  // towards the user: down
  ASSERT_EQ(::SendInput(1, &turn, sizeof turn), 1u);
  // Its lines are scrolled one by one, the window moving with each. Nothing
  // more is sent until then: a turn taken late would mix with what follows.
  WaitUntil([&] { return moved().y == static_cast<LONG>(lines) * line; });
  ASSERT_EQ(moved().y, static_cast<LONG>(lines) * line);
  EXPECT_EQ(moved().x, 0);

  // As messages, to the box and to the window.
  const auto wheel = [](const char* name, UINT message, WORD keys, int delta) {
    ::SendMessageW(name != nullptr ? Control(name) : form_, message,
                   MAKEWPARAM(keys, static_cast<WORD>(static_cast<short>(delta))), 0);
  };
  wheel("edt1", WM_MOUSEWHEEL, 0, WHEEL_DELTA);  // forward: back up
  EXPECT_EQ(moved().y, 0);
  for (int i = 0; i < 3; ++i) wheel("edt2", WM_MOUSEWHEEL, 0, -WHEEL_DELTA / 3);  // a fine wheel
  EXPECT_EQ(moved().y, static_cast<LONG>(lines) * line);
  wheel(nullptr, WM_MOUSEWHEEL, 0, WHEEL_DELTA);
  EXPECT_EQ(moved().y, 0);
  wheel("edt1", WM_MOUSEWHEEL, MK_SHIFT, -WHEEL_DELTA);  // Shift: to the right
  EXPECT_EQ(moved().x, static_cast<LONG>(characters) * column);
  wheel(nullptr, WM_MOUSEHWHEEL, 0, -WHEEL_DELTA);  // tilted left
  EXPECT_EQ(moved().x, 0);
  wheel("edt1", WM_MOUSEHWHEEL, 0, WHEEL_DELTA);  // tilted right
  EXPECT_EQ(moved().x, static_cast<LONG>(characters) * column);
  wheel(nullptr, WM_MOUSEWHEEL, MK_CONTROL, -WHEEL_DELTA);  // Ctrl: no scroll
  EXPECT_EQ(moved().y, 0);
  EXPECT_EQ(moved().x, static_cast<LONG>(characters) * column);

  // Back to the top-left, and the window as it was.
  ::SendMessageW(form_, WM_VSCROLL, SB_TOP, 0);
  ::SendMessageW(form_, WM_HSCROLL, SB_TOP, 0);
  EXPECT_EQ(PlaceInForm("edt1").x, start.x);
  EXPECT_EQ(PlaceInForm("edt1").y, start.y);
  ::SetWindowPos(form_, nullptr, 0, 0, before.right - before.left, before.bottom - before.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace
