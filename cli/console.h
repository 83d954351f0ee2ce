#pragma once
// How lagoral-calc meets its console, the same on every platform: arguments
// arrive as UTF-8 and the bytes written are the bytes that come out (no line
// ending translation), so scripts see one output everywhere.

#include <string>
#include <vector>

namespace lagoral::cli {

// The program's arguments after the program name, in UTF-8.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Puts standard output and error into the state above. Call before writing.
void PrepareConsole();

}  // namespace lagoral::cli
