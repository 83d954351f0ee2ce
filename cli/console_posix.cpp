// On POSIX systems the arguments are the bytes given and streams do no
// translation: nothing to prepare.

#include "console.h"

namespace lagoral::cli {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

void PrepareConsole() {}

}  // namespace lagoral::cli
