// lagoral-calc: one calculation run from the command line, for scripts,
// spreadsheets and screen-reader users. Same inputs, texts and errors as the
// window's "Calcular".

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "lagoral/arithmetic.h"
#include "lagoral/calculation.h"
#include "lagoral/decimal_mark.h"
#include "lagoral/errors.h"
#include "lagoral/layout/error_box.h"
#include "lagoral/layout/result_words.h"
#include "visible_text.h"

namespace {

using namespace lagoral;
using lagoral::cli::VisibleText;

constexpr std::string_view kVersion = "lagoral-calc " LAGORAL_VERSION "\n";

constexpr std::string_view kUsage =
    "Uso: lagoral-calc [--decimal-mark C] [--tsv] [--] COMPRIMENTO LARGURA ALTURA\n"
    "Calcula as medidas de um aquário a partir das dimensões internas em cm.\n"
    "  --decimal-mark C  separador decimal (um caractere; padrão: o do sistema)\n"
    "  --tsv             uma linha NOME<TAB>TEXTO por resultado\n"
    "  --version         mostra a versão e termina\n"
    "  --                fim das opções (para dimensões que começam com \"-\")\n";

// The first failure to write standard output (errno), 0 while none.
int outputError = 0;

void Write(std::FILE* stream, std::string_view text) {
  errno = 0;
  if (!cli::WriteText(stream, text) && stream == stdout && outputError == 0)
    outputError = errno != 0 ? errno : EIO;
}

// The exit status once standard output is flushed: a figure that did not reach
// its file (a full disk, a closed pipe) is a failure, told on standard error.
int Finish(int status) {
  if (std::fflush(stdout) != 0 && outputError == 0) outputError = errno != 0 ? errno : EIO;
  if (outputError == 0) return status;
  char message[256];
  std::snprintf(message, sizeof message, "lagoral-calc: erro ao escrever a saída: %s\n",
                std::strerror(outputError));
  Write(stderr, message);
  return 1;
}

int Usage(std::string_view problem) {
  Write(stderr, "lagoral-calc: ");
  Write(stderr, VisibleText(problem));
  Write(stderr, "\n");
  Write(stderr, kUsage);
  return 2;
}

// Display width of UTF-8 text: one column per character.
std::size_t Columns(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

class TableWriter final : public ResultWriter {
public:
  TableWriter() {
    // Aligned on the labels that fit a wide terminal; the two longest (fish
    // stocking) run past the column rather than push every line far right.
    for (const layout::ResultWords& words : layout::Form1ResultWords())
      labelColumns_ = std::max(labelColumns_,
                               std::min(Columns(layout::ResultHeading(words)), kMaxLabelColumns));
  }
  void WriteResult(std::string_view name, std::string_view text) override {
    const layout::ResultWords* words = layout::FindResultWords(name);
    const std::string label = words ? layout::ResultHeading(*words) : std::string(name);
    std::string line = label;
    line.append(std::max(labelColumns_, Columns(label)) - Columns(label) + 2, ' ');
    if (text.size() < kTextColumns) line.append(kTextColumns - text.size(), ' ');
    line.append(text);
    if (words && !layout::ResultUnit(*words).empty())
      line.append(" ").append(layout::ResultUnit(*words));
    line.push_back('\n');
    Write(stdout, line);
  }

private:
  static constexpr std::size_t kTextColumns = 16;
  static constexpr std::size_t kMaxLabelColumns = 64;
  std::size_t labelColumns_ = 0;
};

class TsvWriter final : public ResultWriter {
public:
  void WriteResult(std::string_view name, std::string_view text) override {
    std::string line;
    line.append(name).append("\t").append(text).append("\n");
    Write(stdout, line);
  }
};

}  // namespace

int main(int argc, char** argv) {
  cli::PrepareConsole();
  const std::vector<std::string> args = cli::ProgramArguments(argc, argv);
  bool tsv = false;
  bool markGiven = false;
  char mark = '.';
  std::vector<std::string_view> dimensions;
  bool options = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (options && arg == "--") {
      options = false;
    } else if (options && (arg == "--help" || arg == "-h")) {
      Write(stdout, kUsage);
      return Finish(0);
    } else if (options && arg == "--version") {
      Write(stdout, kVersion);
      return Finish(0);
    } else if (options && arg == "--tsv") {
      tsv = true;
    } else if (options && (arg == "--decimal-mark" || arg.starts_with("--decimal-mark="))) {
      std::string_view value;
      if (arg == "--decimal-mark") {
        if (i + 1 >= args.size()) return Usage("falta o caractere de --decimal-mark");
        value = args[++i];
      } else {
        value = arg.substr(std::strlen("--decimal-mark="));
      }
      if (value.size() != 1 || !UsableDecimalMark(static_cast<unsigned char>(value[0])))
        return Usage(
            "--decimal-mark pede um caractere ASCII que não seja dígito, sinal, E ou espaço");
      mark = value[0];
      markGiven = true;
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      return Usage("opção desconhecida: " + std::string(arg));
    } else {
      dimensions.push_back(arg);
    }
  }
  if (dimensions.size() != 3)
    return Usage("são precisas três dimensões: comprimento, largura e altura");

  InitArithmetic();
  if (markGiven)
    DecimalMark = mark;
  else
    LoadDecimalMark();

  TableWriter table;
  TsvWriter tabSeparated;
  ResultWriter& writer = tsv ? static_cast<ResultWriter&>(tabSeparated) : table;
  try {
    RunCalculation(dimensions[0], dimensions[1], dimensions[2], writer);
  } catch (const Exception& error) {
    const int status = Finish(1);
    // The message quotes the input: its control characters are shown, not obeyed.
    Write(stderr, layout::ErrorBoxText(VisibleText(error.Message())) + "\n");
    return status;
  }
  return Finish(0);
}
