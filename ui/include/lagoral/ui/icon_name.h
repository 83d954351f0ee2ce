#pragma once
// The name a desktop shows for a window's taskbar entry or icon.

#include <QString>

class QWidget;

namespace lagoral::ui {

// Gives a shown top-level window its icon name: Qt's icon text and, under
// X11, WM_ICON_NAME, which Qt does not set and older taskbars read.
void SetIconName(QWidget& window, const QString& name);

}  // namespace lagoral::ui
