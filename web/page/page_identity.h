#pragma once
// What names the page and the installed app, and the policy it runs under.

#include <string>
#include <string_view>

#include "lagoral/layout/form1_properties.h"
#include "lagoral/layout/palette.h"

namespace lagoral::web {

// The application's title: the caption of the error box, the name of the
// installed app and what screen readers call the window.
inline constexpr std::string_view kApplicationTitle = "Lagoral";

// What the page is, in a line: for search results and links shared.
inline constexpr std::string_view kPageDescription =
    "Calculadora para aquários de água doce: das medidas do aquário, o volume, o "
    "filtro, o aquecedor, a iluminação, o fundo, os peixes e as tartarugas.";

// The window's face colour: the browser's bar and the installed app's frame
// match the window.
inline std::string ThemeColour() {
  return layout::HexColour(layout::PaletteColourOf(layout::kForm1.colour)->value);
}

// Only the site's own files; no inline script or style; WebAssembly needs
// its own permission. A host sends the same as a header, where it can add
// what a meta element cannot say (frame-ancestors).
inline constexpr std::string_view kPagePolicy =
    "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
    "img-src 'self'; font-src 'self'; connect-src 'self'; manifest-src 'self'; "
    "worker-src 'self'; base-uri 'none'; form-action 'none'";

}  // namespace lagoral::web
