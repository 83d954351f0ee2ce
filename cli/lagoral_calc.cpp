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
#include "lagoral/layout/plain_text_table.h"
#include "lagoral/layout/result_words.h"
#include "lagoral/layout/stored_dimensions.h"
#include "lagoral/result_table.h"
#include "lagoral/worked_rule.h"
#include "visible_text.h"

namespace {

using namespace lagoral;
using lagoral::cli::VisibleText;

constexpr std::string_view kVersion = "lagoral-calc " LAGORAL_VERSION "\n";

constexpr std::string_view kUsage =
    "Uso: lagoral-calc [--decimal-mark C] [--tsv | --lines] [--explain] [--]\n"
    "                  COMPRIMENTO LARGURA ALTURA\n"
    "Calcula as medidas de um aquário a partir das dimensões internas em cm.\n"
    "  --decimal-mark C  separador decimal (um caractere; padrão: o do sistema)\n"
    "  --tsv             uma linha NOME<TAB>TEXTO por resultado\n"
    "  --lines           uma linha por medida, sem colunas: para uma mensagem\n"
    "  --explain         mostra também como cada resultado é calculado: a regra,\n"
    "                    a fórmula e a conta com as medidas do aquário\n"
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

// The human table (layout/plain_text_table.h), or with --lines its form for
// a message, in the screen's order as the run goes; with --explain each row
// is followed by how it was computed.
class TableWriter final : public ResultWriter {
public:
  TableWriter(std::string_view length, std::string_view width, std::string_view height,
              layout::PlainTextForm form, bool explain)
      : table_(length, width, height, form), explain_(explain) {}
  void TankStored(const StoredTank& stored) override { tank_ = stored.figures; }
  void WriteResult(std::string_view name, std::string_view text) override {
    std::string explanation;
    if (const ResultRow* row = FindResult(name); explain_ && row) {
      const WorkedRule worked = WorkRule(*row, tank_);
      explanation =
          layout::PlainTextTable::Explanation(row->rule, row->formula, worked.steps, worked.whole);
    }
    Write(stdout, table_.Result(name, text, explanation));
  }
  // After an error: the figures the run wrote that the table still holds.
  void WriteRest() { Write(stdout, table_.Rest()); }

private:
  layout::PlainTextTable table_;
  bool explain_;
  TankFigures tank_{};
};

// NAME<TAB>TEXT per result; with --explain also the whole number (or
// nothing), the rule, the formula and each step, one field each.
class TsvWriter final : public ResultWriter {
public:
  explicit TsvWriter(bool explain) : explain_(explain) {}
  void TankStored(const StoredTank& stored) override { tank_ = stored.figures; }
  void WriteResult(std::string_view name, std::string_view text) override {
    std::string line;
    line.append(name).append("\t").append(text);
    if (const ResultRow* row = FindResult(name); explain_ && row) {
      const WorkedRule worked = WorkRule(*row, tank_);
      line.append("\t").append(worked.whole);
      line.append("\t").append(row->rule).append("\t").append(row->formula);
      for (const std::string& step : worked.steps) line.append("\t").append(step);
    }
    line.append("\n");
    Write(stdout, line);
  }

private:
  bool explain_;
  TankFigures tank_{};
};

}  // namespace

int main(int argc, char** argv) {
  cli::PrepareConsole();
  const std::vector<std::string> args = cli::ProgramArguments(argc, argv);
  bool tsv = false;
  bool lines = false;
  bool explain = false;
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
    } else if (options && arg == "--lines") {
      lines = true;
    } else if (options && arg == "--explain") {
      explain = true;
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

  TableWriter table(dimensions[0], dimensions[1], dimensions[2],
                    lines ? layout::PlainTextForm::Lines : layout::PlainTextForm::Table, explain);
  TsvWriter tabSeparated(explain);
  ResultWriter& writer = tsv ? static_cast<ResultWriter&>(tabSeparated) : table;
  try {
    RunCalculation(dimensions[0], dimensions[1], dimensions[2], writer);
  } catch (const Exception& error) {
    if (!tsv) table.WriteRest();
    const int status = Finish(1);
    // The message quotes the input: its control characters are shown, not obeyed.
    Write(stderr, layout::ErrorBoxText(VisibleText(error.Message())) + "\n");
    return status;
  }
  // Once, under the steps: why a dimension in them is not quite as typed.
  if (explain && !tsv) Write(stdout, "\n" + std::string(layout::kStoredDimensionsNote));
  return Finish(0);
}
