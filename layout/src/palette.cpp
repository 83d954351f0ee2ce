#include "lagoral/layout/palette.h"

namespace lagoral::layout {

namespace {

// Every colour the rows name has one entry, and every system colour one.
constexpr bool EveryColourOnce() {
  // Every colour after clDefault, the last of which is clWhite.
  for (int i = 1; i <= static_cast<int>(Colour::clWhite); ++i) {
    const auto colour = static_cast<Colour>(i);
    int found = 0;
    for (const PaletteColour& c : kPalette) found += c.colour == colour;
    if (found != 1) return false;
  }
  for (const PaletteColour& c : kPalette) {
    int found = 0;
    for (const PaletteColour& other : kPalette)
      found += c.system != SystemColour::None && other.system == c.system;
    if (c.system != SystemColour::None && found != 1) return false;
  }
  return true;
}
static_assert(EveryColourOnce(), "a colour of the layout is not in the palette once");

}  // namespace

std::string HexColour(const Rgb& rgb) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string hex = "#";
  for (const std::uint8_t channel : {rgb.red, rgb.green, rgb.blue}) {
    hex += kDigits[channel >> 4];
    hex += kDigits[channel & 0xF];
  }
  return hex;
}

}  // namespace lagoral::layout
