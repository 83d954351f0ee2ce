#pragma once
// The look the layout was drawn for: Qt's built-in "Windows" style (sunken
// 2-pixel edit frames, raised buttons) in the layout's classic palette
// (ClassicPalette, colours.h), the grey 3-D scheme. Call once, after the
// QApplication exists and before the window is made.

namespace lagoral::ui {

void InstallClassicLook();

}  // namespace lagoral::ui
