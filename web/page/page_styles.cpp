#include "page_styles.h"

#include <sstream>

#include "lagoral/layout/form1_controls.h"
#include "lagoral/layout/form1_properties.h"
#include "lagoral/layout/glass_table.h"
#include "lagoral/layout/palette.h"
#include "lagoral/layout/reading_order.h"

namespace lagoral::web {
namespace {

using layout::Colour;
using layout::ControlKind;
using layout::ControlRow;
using layout::kForm1;

// The CSS custom property holding a colour of the layout (the palette's
// values are written at the top of layout.css).
std::string CssColour(Colour colour) {
  const layout::PaletteColour* c = layout::PaletteColourOf(colour);
  return c ? "var(--" + std::string(c->name) + ")" : "transparent";
}

}  // namespace

std::string LayoutStyles(const std::map<std::string_view, PictureSize>& pictures,
                         const Advances& advances) {
  std::ostringstream out;
  out << "/* Written by lagoral-generate-page from the window's layout table. */\n";
  // The window's one palette, by its classic names.
  out << ":root{";
  for (const layout::PaletteColour& c : layout::kPalette)
    out << "--" << c.name << ":" << layout::HexColour(c.value) << ";";
  out << "}\n";
  out << "#" << kForm1.name << "{background:" << CssColour(kForm1.colour) << "}\n";
  // Windowed siblings stack in creation order, above the labels and pictures.
  std::map<std::string_view, int> rank, count;
  for (const ControlRow& r : layout::kForm1Controls)
    if (layout::IsWindowed(r)) rank[r.name] = ++count[r.parent];
  // The pictures the page writes as the window's own children: at their
  // place in their panel, just above it.
  std::map<std::string_view, const ControlRow*> hoisted;
  for (const ControlRow* picture : layout::Form1ReadingOrder().pictures)
    hoisted[picture->name] = layout::FindControl(picture->parent);

  for (const ControlRow& r : layout::kForm1Controls) {
    const ControlRow* panel = hoisted.contains(r.name) ? hoisted[r.name] : nullptr;
    const int left = r.place.left + (panel ? panel->place.left : 0);
    const int top = r.place.top + (panel ? panel->place.top : 0);
    out << "#" << r.name << "{--l:" << left << ";--t:" << top << ";--w:" << r.place.width
        << ";--h:" << r.place.height;
    if (r.kind == ControlKind::Label || r.kind == ControlKind::Edit) {
      if (r.colour != Colour::clDefault) out << ";background:" << CssColour(r.colour);
      if (r.fontColour != Colour::clWindowText) out << ";color:" << CssColour(r.fontColour);
    }
    if (layout::IsWindowed(r)) out << ";z-index:" << rank[r.name];
    if (panel) out << ";z-index:" << rank[panel->name];
    // A caption centred as the desktop centres it: an odd pixel to the left.
    if (r.kind == ControlKind::Button && !advances.empty()) {
      const int width = TextWidth(r.text, advances);
      if (width >= 0 && width <= r.place.width)
        out << ";--caption-align:left;--caption-indent:" << (r.place.width - width) / 2;
    }
    out << "}\n";
    if (r.kind == ControlKind::Image) {
      const PictureSize& size = pictures.at(r.picture);
      out << "#" << r.name << ">img{--iw:" << size.width << ";--ih:" << size.height << "}\n";
    }
  }
  // The glass table's columns, for the column it becomes on a phone.
  out << "#" << layout::kGlassTable.panel
      << "{--glass-columns:" << layout::kGlassTable.columns.size() << "}\n";
  return out.str();
}

}  // namespace lagoral::web
