// The window built on a screen of the resolution the Wine prefix is set to
// (LAGORAL_DPI, see at_dpi.sh): every label shows its whole text on its one
// line inside its rectangle. Measured in the font each label's window says it
// paints with, and its text drawn there unclipped to see where the ink goes.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "dib.h"
#include "form1.h"
#include "lagoral/layout/form1_controls.h"

namespace lagoral::win32 {
namespace {

using layout::ControlKind;
using layout::kForm1Controls;

std::wstring TextOf(HWND window) {
  wchar_t text[512] = {};
  const LRESULT n = ::SendMessageW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
  return std::wstring(text, static_cast<std::size_t>(n));
}

// What a label paints of itself (WM_PRINTCLIENT), on a bitmap first filled
// with one colour and larger than the label by a margin all round: how many
// pixels it marks outside its rectangle, and whether it draws more than one
// colour inside.
struct Painting {
  int outside = 0;
  bool insideVaries = false;
};

Painting PaintingOf(HWND label, COLORREF fill) {
  RECT client;
  ::GetClientRect(label, &client);
  const int margin = 2 * client.bottom + 16;  // room for a second line below
  const int w = client.right + 2 * margin, h = client.bottom + 2 * margin;
  const test::Dib canvas(w, h, 32);
  const HDC dc = canvas.dc();
  const HBRUSH brush = ::CreateSolidBrush(fill);
  const RECT all{0, 0, w, h};
  ::FillRect(dc, &all, brush);
  ::DeleteObject(brush);
  ::SetViewportOrgEx(dc, margin, margin, nullptr);
  ::SendMessageW(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  ::GdiFlush();
  const std::uint32_t background = canvas.pixel(0, 0);
  const std::uint32_t corner = canvas.pixel(margin, margin);
  Painting painting;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = canvas.pixel(x, y);
      const bool inside =
          x >= margin && x < margin + client.right && y >= margin && y < margin + client.bottom;
      if (!inside && p != background) ++painting.outside;
      if (inside && p != corner) painting.insideVaries = true;
    }
  }
  return painting;
}

TEST(LabelsOnThisScreen, EveryLabelShowsItsWholeTextOnItsOneLine) {
  const char* dpi = std::getenv("LAGORAL_DPI");
  ASSERT_NE(dpi, nullptr) << "run by at_dpi.sh";
  // As the program's manifest asks: the window scales itself.
  ::SetProcessDPIAware();
  ASSERT_EQ(::GetDpiForSystem(), static_cast<UINT>(std::atoi(dpi)));
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  TForm1::RegisterClasses(instance);
  const TForm1 form(instance, nullptr);
  const HDC screen = ::GetDC(nullptr);
  for (const auto& row : kForm1Controls) {
    if (row.kind != ControlKind::Label) continue;
    const HWND label = form.Control(row.name);
    const std::wstring text = TextOf(label);
    SCOPED_TRACE(std::string(row.name));
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW logFont{};
    ::GetObjectW(font, sizeof logFont, &logFont);
    EXPECT_EQ(logFont.lfWeight >= FW_BOLD, row.fontStyle == layout::FontStyle::Bold);
    RECT client;
    ::GetClientRect(label, &client);
    // A label breaks its line only where the text is wider than it (spaces at
    // the end of a line show nothing).
    const std::wstring visible = text.substr(0, text.find_last_not_of(L' ') + 1);
    const HGDIOBJ old = ::SelectObject(screen, font);
    SIZE extent{};
    ::GetTextExtentPoint32W(screen, visible.c_str(), static_cast<int>(visible.size()), &extent);
    wchar_t face[LF_FACESIZE] = {};
    ::GetTextFaceW(screen, LF_FACESIZE, face);
    ::SelectObject(screen, old);
    const std::wstring shown = text + L" in " + face + L" " + std::to_wstring(logFont.lfHeight);
    EXPECT_LE(extent.cx, client.right) << shown;
    // Its ink lies inside its rectangle, in whatever colour it is (text of
    // the fill's colour would not show: two fills).
    for (const COLORREF fill : {RGB(255, 255, 255), RGB(0, 0, 0)}) {
      const Painting painting = PaintingOf(label, fill);
      EXPECT_EQ(painting.outside, 0) << shown;
      EXPECT_EQ(painting.insideVaries, !visible.empty()) << shown;
    }
  }
  ::ReleaseDC(nullptr, screen);
}

}  // namespace
}  // namespace lagoral::win32
