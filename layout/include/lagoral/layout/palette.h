#pragma once
// The window's one palette: every colour the window and its error box are
// drawn in, by the classic system colour name the layout uses, with the
// system colour it follows, if any, and its value in the classic scheme the
// window was drawn in. The Qt window's palette, the Windows window's colours
// and the page's CSS colours all come from this table.
//
// A system colour follows the user's colour scheme where the desktop has one
// (Windows: GetSysColor); where it has none (the Qt window, which keeps its
// classic look on any desktop, and the page) the classic value stands. The
// other colours are fixed.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "lagoral/layout/control_row.h"

namespace lagoral::layout {

// The roles of the system colours the window uses.
enum class SystemColour {
  None,             // a fixed colour
  ButtonFace,       // the face of the window, its panels and buttons
  ButtonHighlight,  // the light outer edge of a raised bevel
  ButtonShadow,     // the dark inner edge of a sunken one, the outer of a raised one
  DarkShadow3D,     // the dark outer edge of a sunken box
  Light3D,          // the light inner edge of a sunken box
  Window,           // the inside of an edit box of no colour of its own
  WindowText,
  Highlight,  // the background of selected text
  HighlightText,
  InfoBackground,         // the background of hints
  ActiveCaption,          // the active title bar of the error box, from its left
  GradientActiveCaption,  // ... to its right
};

struct Rgb {
  std::uint8_t red, green, blue;
  bool operator==(const Rgb&) const = default;
};

struct PaletteColour {
  std::string_view name;  // "clBtnFace"; the page's CSS custom property is --clBtnFace
  Colour colour;          // the layout's name for it; clDefault where the rows name it nowhere
  SystemColour system;
  Rgb value;  // in the classic scheme; always, for a fixed colour
};

// clang-format off
inline constexpr std::array kPalette{
    // name                      layout colour        system colour                        value
    PaletteColour{"clBtnFace",   Colour::clBtnFace,   SystemColour::ButtonFace,            {0xd4, 0xd0, 0xc8}},
    PaletteColour{"clBtnHighlight", Colour::clDefault, SystemColour::ButtonHighlight,      {0xff, 0xff, 0xff}},
    PaletteColour{"clBtnShadow", Colour::clDefault,   SystemColour::ButtonShadow,          {0x6a, 0x68, 0x64}},
    PaletteColour{"cl3DDkShadow", Colour::clDefault,  SystemColour::DarkShadow3D,          {0x00, 0x00, 0x00}},
    PaletteColour{"cl3DLight",   Colour::cl3DLight,   SystemColour::Light3D,               {0xe9, 0xe7, 0xe3}},
    PaletteColour{"clWindow",    Colour::clDefault,   SystemColour::Window,                {0xff, 0xff, 0xff}},
    PaletteColour{"clWindowText", Colour::clWindowText, SystemColour::WindowText,          {0x00, 0x00, 0x00}},
    PaletteColour{"clHighlight", Colour::clDefault,   SystemColour::Highlight,             {0x00, 0x00, 0x80}},
    PaletteColour{"clHighlightText", Colour::clHighlightText, SystemColour::HighlightText, {0xff, 0xff, 0xff}},
    PaletteColour{"clInfoBk",    Colour::clInfoBk,    SystemColour::InfoBackground,        {0xff, 0xff, 0xdc}},
    PaletteColour{"clActiveCaption", Colour::clDefault, SystemColour::ActiveCaption,       {0x00, 0x00, 0x80}},
    PaletteColour{"clGradientActiveCaption", Colour::clDefault, SystemColour::GradientActiveCaption, {0x10, 0x84, 0xd0}},
    PaletteColour{"clAqua",      Colour::clAqua,      SystemColour::None,                  {0x00, 0xff, 0xff}},
    PaletteColour{"clYellow",    Colour::clYellow,    SystemColour::None,                  {0xff, 0xff, 0x00}},
    PaletteColour{"clNavy",      Colour::clNavy,      SystemColour::None,                  {0x00, 0x00, 0x80}},
    PaletteColour{"clOlive",     Colour::clOlive,     SystemColour::None,                  {0x80, 0x80, 0x00}},
    PaletteColour{"clBlack",     Colour::clBlack,     SystemColour::None,                  {0x00, 0x00, 0x00}},
    PaletteColour{"clWhite",     Colour::clWhite,     SystemColour::None,                  {0xff, 0xff, 0xff}},
};
// clang-format on

// The palette's colour of a layout colour; nullptr for clDefault, which is a
// blank cell (a control's own or its parent's colour).
constexpr const PaletteColour* PaletteColourOf(Colour colour) {
  if (colour == Colour::clDefault) return nullptr;
  for (const PaletteColour& c : kPalette)
    if (c.colour == colour) return &c;
  return nullptr;
}

// The palette's colour of a system colour (not SystemColour::None).
constexpr const PaletteColour& PaletteColourOf(SystemColour system) {
  for (const PaletteColour& c : kPalette)
    if (c.system == system && system != SystemColour::None) return c;
  throw "no system colour of that role";
}

// As CSS and HTML write it: "#d4d0c8".
std::string HexColour(const Rgb& rgb);

}  // namespace lagoral::layout
