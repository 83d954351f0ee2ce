#pragma once
// Runs a program the way a script does, with exactly the given arguments (no
// shell in between), and collects its standard output, standard error and exit
// status. One implementation per platform (run_program_<platform>.cpp).

#include <map>
#include <string>
#include <vector>

namespace lagoral::test {

struct ProgramOutcome {
  int status = -1;
  std::string out, err;
};

// Runs argv[0] with the rest of argv. A program named without a directory is
// looked up in PATH on POSIX systems, and is the one beside the test program on
// Windows. Standard output goes to stdoutFile when one is given (out is then
// empty).
ProgramOutcome RunProgram(const std::vector<std::string>& argv, const char* stdoutFile = nullptr);

#ifndef _WIN32
// The same in this process's environment changed by env: each name set to its
// value, or removed where the value is empty.
using EnvironmentChange = std::map<std::string, std::string>;
ProgramOutcome RunProgram(const std::vector<std::string>& argv, const EnvironmentChange& env,
                          const char* stdoutFile = nullptr);
#endif

}  // namespace lagoral::test
