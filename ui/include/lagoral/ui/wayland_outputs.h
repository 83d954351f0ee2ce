#pragma once
// The scale of each output of a Wayland desktop, asked of the compositor
// before Qt connects to it. Qt draws a Wayland window at its output's scale
// whatever its own scaling settings say; knowing the scales first lets the
// program undo that and draw in the output's own pixels.

#include <vector>

namespace lagoral::ui {

// Whether Qt is going to open its window on Wayland: the first platform it
// will try (its -platform argument, QT_QPA_PLATFORM, or its default, which
// tries Wayland first) is Wayland and it has that plugin.
bool QtWillUseWayland(int argc, char** argv);

// The scale Qt will draw at on each output, in the order the compositor
// announces them: its fractional scale (1.5: 180/120) where this Qt and the
// compositor speak the fractional-scale protocol, its whole scale elsewhere;
// empty when no Wayland compositor answers.
std::vector<double> WaylandOutputScales();

}  // namespace lagoral::ui
