#include "lagoral/ui/colours.h"

namespace lagoral::ui {

std::optional<QPalette::ColorRole> PaletteRoleOf(Colour colour) {
  switch (colour) {
    case Colour::clBtnFace: return QPalette::Button;
    case Colour::clWindowText: return QPalette::WindowText;
    case Colour::clHighlightText: return QPalette::HighlightedText;
    case Colour::cl3DLight: return QPalette::Midlight;
    case Colour::clInfoBk: return QPalette::ToolTipBase;
    case Colour::clBtnHighlight: return QPalette::Light;
    case Colour::clBtnShadow: return QPalette::Dark;
    default: return std::nullopt;
  }
}

QColor ColourOf(Colour colour, const QPalette& palette) {
  if (const auto role = PaletteRoleOf(colour)) return palette.color(*role);
  switch (colour) {
    case Colour::clAqua: return QColor(0, 255, 255);
    case Colour::clYellow: return QColor(255, 255, 0);
    case Colour::clNavy: return QColor(0, 0, 128);
    case Colour::clOlive: return QColor(128, 128, 0);
    case Colour::clBlack: return QColor(0, 0, 0);
    case Colour::clWhite: return QColor(255, 255, 255);
    default: return palette.color(QPalette::Button);
  }
}

}  // namespace lagoral::ui
