#pragma once
// The window is laid out and drawn in device pixels. Qt's own scaling would
// draw it in device-independent pixels and stretch them by the desktop's
// scale: one-pixel bevels would become blurred or lost, pictures would be
// stretched, and at fractional scales neither controls nor the window could
// sit on the device pixels the layout puts them on. So the process runs at
// device pixel ratio 1, and the desktop's scale (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS, or the platform's resolution, a Wayland output's
// scale included) becomes part of the screen's resolution, which the layout's
// own scaling rule applies.

class QScreen;

namespace lagoral::ui {

// Before the application object exists: takes Qt's scaling settings out of
// the environment, keeping them for DesktopScale, and turns Qt's scaling off;
// on Wayland it asks the outputs' scales first and tells Qt to undo the
// first's (argv: the program's, for its -platform argument).
void DrawInDevicePixels(int argc, char** argv);

// The scale the desktop asked for on this screen (1 where none was asked):
// the global factor times the screen's own, by name or by position, times
// the Wayland output's scale that Qt undoes. (The platform's resolution,
// Xft.dpi for one, is in the screen's logical resolution already.)
double DesktopScale(const QScreen* screen);

// layout::WholeUnitPixels of the Wayland output's scale that Qt undoes (1
// where there is none): a window whose size is a multiple of it is shown by
// the compositor pixel for pixel; any other size is resampled, and blurred.
int WholeUnitPixels();

// Gives the application font (dialogs, the error box) the desktop's scale.
void ScaleApplicationFont(double scale);

}  // namespace lagoral::ui
