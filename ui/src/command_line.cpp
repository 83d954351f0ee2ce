/*
 * Answers the help and version options on standard output before any window is made. A returned
 * value is the exit status; nullopt tells the caller to go on and open the window.
 */
#include "lagoral/ui/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace lagoral::ui {

namespace {

constexpr std::string_view kVersion = "Lagoral " LAGORAL_VERSION "\n";

constexpr std::string_view kUsage =
    "Uso: lagoral [--help | --version]\n"
    "Abre a janela do Lagoral, a calculadora para aquários de água doce.\n"
    "Os mesmos resultados no terminal: lagoral-calc COMPRIMENTO LARGURA ALTURA\n"
    "  -h, --help   mostra este texto e termina\n"
    "  --version    mostra a versão e termina\n";

int WriteAnswer(std::string_view text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  // Buffered text may fail only when flushed, so both results count. EIO stands in when errno
  // holds nothing.
  if (std::fflush(stdout) == 0 && written) return 0;
  const int error = errno != 0 ? errno : EIO;
  std::fprintf(stderr, "lagoral: erro ao escrever a saída: %s\n", std::strerror(error));
  return 1;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Options after "--" are not looked at; before it, the first known one wins.
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h") return WriteAnswer(kUsage);
    if (arg == "--version") return WriteAnswer(kVersion);
  }
  return std::nullopt;
}

}  // namespace lagoral::ui
