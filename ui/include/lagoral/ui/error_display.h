#pragma once
// The one place where an error raised by a command reaches the keeper: a modal
// box with the stop icon, the single button OK, the error's message followed by
// a period, captioned with the application title. Errors never cross Qt's own
// frames: every command runs through layout::RunCommand, which catches what
// escapes it and brings it here (form1_commands.h).

#include <QString>

namespace lagoral::ui {

// Shows the box for message (the period is appended here) and returns when the
// keeper has closed it. While it is open the other windows take no input but
// still repaint.
void ShowError(const QString& message);

}  // namespace lagoral::ui
