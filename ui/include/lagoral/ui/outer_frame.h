#pragma once
// Placing a top-level window by its outer rectangle, frame included.

#include <QRect>
#include <QSize>

class QWidget;

namespace lagoral::ui {

// Qt places a top-level window by its frame but sizes it by its client area,
// and the frame is known only once a window manager has framed the window (it
// may never be: without a window manager there is none). Moves the window to
// outer.topLeft() and sets its client size so that the frame's outer size is
// outer.size(), now and each time the frame's thickness becomes known or changes.
// On Wayland the frame is Qt's own title bar and borders, thicker than the
// frame the outer size was drawn for: there the client size is at least
// leastClient, and the outer size grows by the difference.
void KeepOuterFrame(QWidget* window, const QRect& outer, const QSize& leastClient);

}  // namespace lagoral::ui
