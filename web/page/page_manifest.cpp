/*
 * Builds the web app manifest as JSON text in one pass through a string stream: fixed members
 * first, then the icons, then the screenshots if the caller has some. Commas are placed by hand,
 * so each part depends on how the one before it ended.
 */
#include "page_manifest.h"

#include <sstream>

#include "html_text.h"
#include "page_identity.h"

namespace lagoral::web {

std::string Manifest(const std::vector<Screenshot>& screenshots) {
  std::ostringstream out;
  // The id stays when the start address's query or folder ever changes, so
  // that an installed app is not installed twice.
  out << "{\n  \"id\": \"./\",\n  \"name\": " << JsonString(kApplicationTitle) << ",\n"
      << "  \"short_name\": " << JsonString(kApplicationTitle) << ",\n"
      << "  \"description\": \"Calculadora para aquários de água doce\",\n"
      << "  \"lang\": \"pt-BR\",\n  \"dir\": \"ltr\",\n  \"start_url\": \"./\",\n"
      << "  \"scope\": \"./\",\n  \"display\": \"standalone\",\n"
      << "  \"background_color\": " << JsonString(ThemeColour()) << ",\n"
      << "  \"theme_color\": " << JsonString(ThemeColour()) << ",\n"
      << "  \"icons\": [\n";
  for (int size : {32, 48, 128, 192, 256, 512}) {
    // The comma can be unconditional because the maskable and SVG entries follow; the SVG one,
    // being last, has none, as JSON allows no trailing comma.
    out << "    {\"src\": \"lagoral-icon-" << size << ".png\", \"sizes\": \"" << size << "x" << size
        << "\", \"type\": \"image/png\"},\n";
  }
  out << "    {\"src\": \"lagoral-icon-maskable-512.png\", \"sizes\": \"512x512\", "
         "\"type\": \"image/png\", \"purpose\": \"maskable\"},\n"
      << "    {\"src\": \"lagoral-icon.svg\", \"sizes\": \"any\", \"type\": \"image/svg+xml\"}\n"
      << "  ]";
  // The icons array ended without a comma, so this member brings its own; an empty list leaves the
  // member out.
  if (!screenshots.empty()) {
    out << ",\n  \"screenshots\": [\n";
    for (std::size_t i = 0; i < screenshots.size(); ++i) {
      const Screenshot& s = screenshots[i];
      // With two screenshots, i = 0 gives 1 < 2 and a comma, i = 1 gives 2 < 2 and only the line
      // break.
      out << "    {\"src\": " << JsonString(s.file) << ", \"sizes\": \"" << s.width << "x"
          << s.height
          << "\", \"type\": \"image/png\", \"form_factor\": " << JsonString(s.formFactor)
          << ", \"label\": " << JsonString(s.label) << "}"
          << (i + 1 < screenshots.size() ? ",\n" : "\n");
    }
    out << "  ]";
  }
  out << "\n}\n";
  return out.str();
}

}  // namespace lagoral::web
