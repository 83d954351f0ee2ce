#pragma once
// What the window program answers on the command line without opening a
// window: its usage and its version.

#include <optional>

namespace lagoral::ui {

// For --help (-h) and --version: writes the answer to standard output and
// returns the exit status, 0, or 1 when the answer could not be written. For
// any other command line returns nothing: the window opens.
std::optional<int> AnswerCommandLine(int argc, char** argv);

}  // namespace lagoral::ui
