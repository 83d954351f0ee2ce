#pragma once
// A short spoken notice for screen readers, for news that no focus change
// carries (the results written by "Calcular"). Qt 6.4 has no announcement
// event; screen readers speak a text change only in the box that has the
// focus, and Qt sends a changed name or description without its text. What
// they do speak is a notification that appears: the window holds one of no
// size, out of the focus chain, that appears anew with each notice.

#include <QString>

class QWidget;

namespace lagoral::ui {

// Tells the notice in window; an empty notice withdraws the last one, so that
// nothing stale is read from the window later.
void NotifyScreenReaders(QWidget* window, const QString& notice);

}  // namespace lagoral::ui
