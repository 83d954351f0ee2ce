#pragma once
// The one place where an error raised by a command reaches the keeper: a modal
// box with the stop icon, the single button OK, the error's message followed by
// a period, captioned with the application title. Errors never cross Qt's own
// frames: every command runs through RunCommand, which catches what escapes it.

#include <QString>
#include <functional>

namespace lagoral::ui {

// Shows the box for message (the period is appended here) and returns when the
// keeper has closed it. While it is open the other windows take no input but
// still repaint.
void ShowError(const QString& message);

// Runs command; an error escaping it goes to ShowError after the command has
// ended, and the program carries on. True when the command ran to its end,
// false once the keeper has closed the error box.
bool RunCommand(const std::function<void()>& command);

}  // namespace lagoral::ui
