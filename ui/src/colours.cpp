#include "lagoral/ui/colours.h"

namespace lagoral::ui {

std::optional<QPalette::ColorRole> PaletteRoleOf(layout::Colour colour) {
  switch (colour) {
    case layout::Colour::clBtnFace: return QPalette::Button;
    case layout::Colour::clWindowText: return QPalette::WindowText;
    case layout::Colour::clHighlightText: return QPalette::HighlightedText;
    case layout::Colour::cl3DLight: return QPalette::Midlight;
    case layout::Colour::clInfoBk: return QPalette::ToolTipBase;
    default: return std::nullopt;
  }
}

QColor ColourOf(layout::Colour colour, const QPalette& palette) {
  if (const auto role = PaletteRoleOf(colour)) return palette.color(*role);
  switch (colour) {
    case layout::Colour::clAqua: return QColor(0, 255, 255);
    case layout::Colour::clYellow: return QColor(255, 255, 0);
    case layout::Colour::clNavy: return QColor(0, 0, 128);
    case layout::Colour::clOlive: return QColor(128, 128, 0);
    case layout::Colour::clBlack: return QColor(0, 0, 0);
    case layout::Colour::clWhite: return QColor(255, 255, 255);
    default: return palette.color(QPalette::Button);
  }
}

}  // namespace lagoral::ui
