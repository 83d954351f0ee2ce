#pragma once
// Ends a Qt Widgets program with exit code 0 right after its first window has
// been painted, so that a run measures start-up: from the process starting to
// the window on the screen, and the way out.

namespace lagoral::bench {

// Registers a Qt start-up routine; call before the application object exists.
void ExitAfterFirstPaint();

}  // namespace lagoral::bench
