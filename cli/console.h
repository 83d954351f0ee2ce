#pragma once
// How lagoral-calc meets its console, the same on every platform: arguments
// arrive as UTF-8, and the text written is the text that shows. Into a pipe or
// a file the bytes written are the UTF-8 bytes that come out (no line ending
// translation), so scripts see one output everywhere.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace lagoral::cli {

// The program's arguments after the program name, in UTF-8.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Puts standard output and error into the state above. Call before writing.
void PrepareConsole();

// Writes text (UTF-8) to stream (standard output or error) whole; false where
// not all of it went (errno tells why, where the C library knows).
bool WriteText(std::FILE* stream, std::string_view text);

}  // namespace lagoral::cli
