#pragma once
// Start-up and the life of the window program.

namespace lagoral::ui {

// The whole program: the arithmetic environment, the decimal separator, the
// application with its title and icon, the main window, the event loop, and
// the settings notice while it runs. Returns the exit code, 0 once the main
// window is closed.
int RunApplication(int& argc, char** argv);

}  // namespace lagoral::ui
