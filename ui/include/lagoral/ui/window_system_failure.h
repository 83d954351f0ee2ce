#pragma once
// What the keeper reads when the window cannot be opened. Qt ends the process
// with abort() when its window system cannot be reached or its platform plugin
// is missing; the program says which instead, and ends with 1.

#include <string_view>

namespace lagoral::ui {

// From before the application object is made until it exists.
void WatchWindowSystemStart();
void EndWindowSystemWatch();

// The Debian package that brings Qt's platform plugin of that name (empty
// where none is known).
std::string_view PlatformPluginPackage(std::string_view platform);

}  // namespace lagoral::ui
