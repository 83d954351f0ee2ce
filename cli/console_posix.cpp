// On POSIX systems the arguments are the bytes given and streams do no
// translation: nothing to prepare, and the bytes go as they are.

#include "console.h"

namespace lagoral::cli {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

void PrepareConsole() {}

bool WriteText(std::FILE* stream, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

}  // namespace lagoral::cli
