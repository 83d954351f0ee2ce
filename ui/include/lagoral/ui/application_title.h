#pragma once
// The application's title, made from the program file's name: what follows the
// last path separator, cut before its first ".", every character after the
// first in lower case. It captions every error box and names the application
// on the desktop.

#include <QString>

namespace lagoral::ui {

QString ApplicationTitle(const QString& programPath);

}  // namespace lagoral::ui
