/*
 * Maps the layout's colours to Qt palette roles and back to QColors. ClassicPalette writes the
 * layout table's values into a palette; ColourOf later reads them through the same role mapping,
 * so a colour with a role follows whatever palette the caller passes.
 */
#include "lagoral/ui/colours.h"

namespace lagoral::ui {

using layout::SystemColour;

std::vector<QPalette::ColorRole> PaletteRolesOf(SystemColour system) {
  switch (system) {
    // Order matters: PaletteRoleOf takes the first role, so the button face is read back from
    // Button, though ClassicPalette sets both.
    case SystemColour::ButtonFace: return {QPalette::Button, QPalette::Window};
    case SystemColour::ButtonHighlight: return {QPalette::Light};
    case SystemColour::ButtonShadow: return {QPalette::Dark};
    case SystemColour::DarkShadow3D: return {QPalette::Shadow};
    case SystemColour::Light3D: return {QPalette::Midlight};
    case SystemColour::Window: return {QPalette::Base};
    case SystemColour::WindowText: return {QPalette::WindowText};
    case SystemColour::Highlight: return {QPalette::Highlight};
    case SystemColour::HighlightText: return {QPalette::HighlightedText};
    case SystemColour::InfoBackground: return {QPalette::ToolTipBase};
    case SystemColour::None:
    case SystemColour::ActiveCaption:
    case SystemColour::GradientActiveCaption: return {};
  }
  return {};
}

std::optional<QPalette::ColorRole> PaletteRoleOf(layout::Colour colour) {
  const layout::PaletteColour* entry = layout::PaletteColourOf(colour);
  if (entry == nullptr) return std::nullopt;
  const std::vector<QPalette::ColorRole> roles = PaletteRolesOf(entry->system);
  if (roles.empty()) return std::nullopt;
  return roles.front();
}

QColor ColourOf(layout::Colour colour, const QPalette& palette) {
  if (const auto role = PaletteRoleOf(colour)) return palette.color(*role);
  // An entry without a role, such as ActiveCaption, keeps its fixed table value; a colour with no
  // entry at all falls through to the button face.
  if (const layout::PaletteColour* entry = layout::PaletteColourOf(colour))
    return QColor(entry->value.red, entry->value.green, entry->value.blue);
  return palette.color(QPalette::Button);
}

QPalette ClassicPalette(QPalette base) {
  for (const layout::PaletteColour& entry : layout::kPalette) {
    const QColor value(entry.value.red, entry.value.green, entry.value.blue);
    for (const QPalette::ColorRole role : PaletteRolesOf(entry.system)) {
      // The Disabled group is left as base has it.
      base.setColor(QPalette::Active, role, value);
      base.setColor(QPalette::Inactive, role, value);
    }
  }
  return base;
}

}  // namespace lagoral::ui
