// lagoral-write-rules: the section "Como calculamos" of lagoral-calc's manual
// pages and of the README, written from the results' rules
// (lagoral/result_table.h) with the example tank worked by the core, so that
// the texts cannot drift from what lagoral-calc --explain says.
//
//   lagoral-write-rules man-en|man-pt_BR|readme INPUT OUTPUT
//
// INPUT is the page or README with the place of the section marked: in a
// manual page the comment line kManMarker, in the README everything between
// kReadmeBegin and kReadmeEnd. OUTPUT gets INPUT with the section there. A
// manual page's examples of --explain are written the same way: a comment
// line kExcerptMarker NAME ":" ... becomes the lines lagoral-calc --explain
// 60 30 40 writes for the result NAME.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lagoral/arithmetic.h"
#include "lagoral/calculation.h"
#include "lagoral/decimal_mark.h"
#include "lagoral/errors.h"
#include "lagoral/layout/plain_text_table.h"
#include "lagoral/layout/result_words.h"
#include "lagoral/layout/stored_dimensions.h"
#include "lagoral/result_table.h"
#include "lagoral/worked_rule.h"

namespace {

using namespace lagoral;

// The marker takes in its whole line with the newline, so replacing it leaves no blank line
// behind. It starts with the roff comment sign, so a page still holding it formats as if the line
// were not there.
constexpr std::string_view kManMarker =
    ".\\\" COMO CALCULAMOS: written here from the results' rules when the program is built\n";
// Only the start of such a line: the result's name follows directly and runs up to the next ":".
constexpr std::string_view kExcerptMarker = ".\\\" EXPLAIN ";
constexpr std::string_view kReadmeBegin = "<!-- como-calculamos: begin -->\n";
constexpr std::string_view kReadmeEnd = "<!-- como-calculamos: end -->\n";

// The tank every text works its example with.
constexpr std::string_view kExample[] = {"60", "30", "40"};

// One result of the example tank, with all that the sections and excerpts take from it. row points
// to the result's entry as FindResult gave it and is not owned; unit is a view as well, so its
// characters must outlive this struct.
struct Explained {
  std::string heading;  // "Capacidade do Filtro › Estimativa Mínima"
  std::string_view unit;
  std::string text;
  const ResultRow* row;
  WorkedRule worked;
  std::string lines;  // what lagoral-calc --explain writes for it, its group's heading first
};

// Runs the real calculation on the example tank and collects its results through a local
// ResultWriter, in the order they are reported. TankStored has to arrive before the first
// WriteResult, because WorkRule works each rule from the figures kept in tank; until then they are
// all zero. Every call calculates afresh, so DecimalMark and the arithmetic must be set up
// beforehand.
std::vector<Explained> ExampleTank() {
  struct Writer final : ResultWriter {
    std::vector<Explained> results;
    layout::PlainTextTable table{kExample[0], kExample[1], kExample[2]};
    TankFigures tank{};
    void TankStored(const StoredTank& stored) override { tank = stored.figures; }
    void WriteResult(std::string_view name, std::string_view text) override {
      // Each name the calculation reports must be known both to FindResultWords and to FindResult:
      // the two pointers are used directly.
      const layout::ResultWords& words = *layout::FindResultWords(name);
      std::string heading = layout::GroupHeading(words);
      if (const std::string row = layout::RowWords(words); !row.empty())
        heading.append(" › ").append(row);
      const ResultRow& row = *FindResult(name);
      WorkedRule worked = WorkRule(row, tank);
      // The row comes first and its explanation after it. worked is still read here, which is why
      // it is moved into the result only afterwards.
      std::string lines = table.RowOpeningItsGroup(name, text);
      lines.append(
          layout::PlainTextTable::Explanation(row.rule, row.formula, worked.steps, worked.whole));
      results.push_back({heading, layout::ResultUnit(words), std::string(text), &row,
                         std::move(worked), std::move(lines)});
    }
  } writer;
  RunCalculation(kExample[0], kExample[1], kExample[2], writer);
  return writer.results;
}

// The separator goes in only once out holds something: "a" and "b" with "; " give "a; b", while an
// empty first part adds neither text nor separator.
std::string Joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string out;
  for (const std::string& part : parts) out.append(out.empty() ? "" : between).append(part);
  return out;
}

// Text as roff reads it: no line may start with a control character, and a
// backslash is an escape. (A "-" in these words is a hyphen, as roff reads it.)
std::string Roff(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\')
      out.append("\\e");
    else
      out.push_back(c);
  }
  // "\&" prints nothing and has no width, so ".5" becomes "\&.5" and is read as text instead of a
  // request. Only the start of the whole string is looked at, so text of several lines has to come
  // one line at a time for each line to be guarded. In the middle of a line the prefix does no
  // harm.
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

// The fixed words of one language's manual section. title and intro are put in as they stand, so
// they must already be valid roff, and intro must end with a newline; note passes through Roff
// instead.
struct ManWords {
  std::string_view title, intro, rule, formula, example, whole, note;
};

constexpr ManWords kPortuguese{
    "COMO CALCULAMOS",
    "Cada resultado vem de uma regra simples aplicada às medidas do aquário.\n"
    "As fórmulas usam o comprimento, a largura e a altura em centímetros, a\n"
    "superfície (comprimento × largura, em cm²) e o volume\n"
    "(comprimento × largura × altura ÷ 1000, em litros).\n"
    "Cada passo é uma operação em aritmética estendida de 80 bits; dividir por um\n"
    "número inteiro é multiplicar pelo valor mais próximo do seu inverso.\n"
    "Para as contagens (centímetros de peixes, cascudos, algas, tartarugas) vale o\n"
    "número inteiro, arredondado para baixo.\n"
    "Os exemplos são do aquário de 60 × 30 × 40 cm;\n"
    ".B \\-\\-explain\n"
    "mostra as contas de qualquer aquário.\n",
    "Regra",
    "Fórmula",
    "Exemplo",
    "na prática",
    layout::kStoredDimensionsNote,
};

// Only the frame is in English: ManSection takes headings, rules and formulas from the results
// themselves, so they stay Portuguese, as the intro tells the reader.
constexpr ManWords kEnglish{
    "HOW THE FIGURES ARE COMPUTED (COMO CALCULAMOS)",
    "Each figure comes from a simple rule applied to the tank's measures.\n"
    "The rules and formulas are given in Portuguese, as\n"
    ".B \\-\\-explain\n"
    "writes them: the formulas use\n"
    ".I comprimento\n"
    "(length),\n"
    ".I largura\n"
    "(width) and\n"
    ".I altura\n"
    "(height) in centimetres, the\n"
    ".I superfície\n"
    "(surface: comprimento × largura, in cm²) and the\n"
    ".I volume\n"
    "(comprimento × largura × altura ÷ 1000, in litres).\n"
    "Each step is one operation in 80-bit extended arithmetic; a division by a\n"
    "whole number is a multiplication by the value nearest to its reciprocal.\n"
    "For the counts (centimetres of fish, catfish, plants, turtles) the whole\n"
    "number, rounded down, is what a keeper uses.\n"
    "The examples are for a tank 60 × 30 × 40 cm;\n"
    ".B \\-\\-explain\n"
    "shows the steps for any tank.\n",
    "Rule",
    "Formula",
    "Example",
    "in practice",
    layout::kStoredDimensionsNoteInEnglish,
};

// Builds the section as roff source: title, intro and note, then one tagged paragraph for each
// result. Requests such as .TP count only at the start of a line, so each piece has to end with a
// newline before the next begins.
std::string ManSection(const ManWords& words) {
  std::string out;
  out.append(".SH ").append(words.title).append("\n").append(words.intro);
  out.append(".PP\n").append(Roff(words.note));
  for (const Explained& e : ExampleTank()) {
    // .TP takes the line after it as the paragraph's tag, here the heading in bold. The .br
    // requests below keep rule, formula and example on lines of their own, which roff would
    // otherwise fill into one.
    out.append(".TP\n.B ").append(Roff(e.heading)).append("\n");
    out.append(words.rule).append(": ").append(Roff(e.row->rule)).append(".\n.br\n");
    out.append(words.formula).append(": ").append(Roff(e.row->formula)).append(".\n.br\n");
    // The steps are joined before Roff sees them. The line then reads: example word, steps parted
    // by "; ", the unit if there is one, and the whole number in parentheses if the rule gives
    // one.
    out.append(words.example).append(": ").append(Roff(Joined(e.worked.steps, "; ")));
    if (!e.unit.empty()) out.append(" ").append(Roff(e.unit));
    if (!e.worked.whole.empty())
      out.append(" (").append(words.whole).append(": ").append(Roff(e.worked.whole)).append(")");
    out.append(".\n");
  }
  return out;
}

// Writes both markers again around the new text, so the finished README can serve as INPUT the
// next time.
std::string ReadmeSection() {
  std::string out(kReadmeBegin);
  out.append(
      "<!-- Written from core/src/result_table.cpp by lagoral-write-rules "
      "(tools/write_rules.cpp);\n"
      "     `cmake --build build --target renew-readme-rules` writes it anew. -->\n\n"
      "Cada resultado vem de uma regra simples aplicada às medidas do aquário: o comprimento,\n"
      "a largura e a altura (cm), a superfície (comprimento × largura, cm²) e o volume\n"
      "(comprimento × largura × altura ÷ 1000, litros). Cada passo é uma operação em\n"
      "aritmética estendida de 80 bits, e cada número é escrito como na janela. Para as\n"
      "contagens vale também o número inteiro, arredondado para baixo. Exemplo: o aquário\n"
      "de 60 × 30 × 40 cm; `lagoral-calc --explain` mostra as contas de qualquer aquário.\n\n");
  out.append(layout::kStoredDimensionsNote).append("\n");
  out.append(
      "Each figure comes from a simple rule applied to the tank's measures, given here in\n"
      "Portuguese as `lagoral-calc --explain` writes them for any tank; the example is a tank\n"
      "60 × 30 × 40 cm. For the counts, the whole number rounded down is what a keeper uses.\n\n");
  out.append(layout::kStoredDimensionsNoteInEnglish).append("\n");
  // Four columns: each row written by the loop must have the same four cells. The words go in
  // unescaped, so a "|" in a heading, rule or formula would split its cell.
  out.append(
      "| Resultado | Regra | Fórmula | Exemplo: 60 × 30 × 40 cm |\n"
      "|---|---|---|---|\n");
  for (const Explained& e : ExampleTank()) {
    out.append("| ").append(e.heading).append(" | ").append(e.row->rule);
    out.append(" | ").append(e.row->formula).append(" | ");
    out.append(Joined(e.worked.steps, "; "));
    if (!e.unit.empty()) out.append(" ").append(e.unit);
    if (!e.worked.whole.empty()) out.append(" (na prática: ").append(e.worked.whole).append(")");
    out.append(" |\n");
  }
  // The blank line ends the Markdown table before the closing marker.
  return out.append("\n").append(kReadmeEnd);
}

// Each excerpt marker of a manual page replaced by the result's lines, as
// roff shows them in an example; false, with the name, for an unknown one.
bool WriteExcerpts(std::string& text, std::string& unknown) {
  // Worked once for all markers; found below points into this vector, which therefore must not
  // change during the loop.
  const std::vector<Explained> tank = ExampleTank();
  for (std::size_t at = text.find(kExcerptMarker); at != std::string::npos;
       at = text.find(kExcerptMarker, at)) {
    const std::size_t nameAt = at + kExcerptMarker.size();
    const std::size_t end = text.find('\n', nameAt);
    // With "Name: remark" after the marker this gives "Name". If no ":" follows, the rest of the
    // text is taken, which matches no result and is reported as unknown.
    const std::string name = text.substr(nameAt, text.find(':', nameAt) - nameAt);
    const Explained* found = nullptr;
    for (const Explained& e : tank)
      if (e.row->name == name) found = &e;
    // The marker line must also end with a newline, since the replacement below counts up to and
    // including it.
    if (found == nullptr || end == std::string::npos) {
      unknown = name;
      return false;
    }
    std::string excerpt;
    std::istringstream lines(found->lines);
    // Empty lines are left out, because roff would turn them into vertical space. Each line goes
    // through Roff by itself, so every line's start is guarded.
    for (std::string line; std::getline(lines, line);)
      if (!line.empty()) excerpt.append(Roff(line)).append("\n");
    text.replace(at, end + 1 - at, excerpt);
    // The search goes on behind the inserted lines, so they are never searched for markers
    // themselves.
    at += excerpt.size();
  }
  return true;
}

// Reads in binary, so the bytes stay as they are; the markers end in a plain "\n" and match only
// such line ends. The result is asked of in, not of all: inserting an empty file sets the fail bit
// of all, though the file was read. An empty INPUT thus succeeds here and is turned down later for
// want of a marker.
bool Read(const char* path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return static_cast<bool>(in);
}

}  // namespace

// Returns 2 for a wrong call or kind and 1 when a file, a marker or the calculation fails. OUTPUT
// is opened only once the whole text is ready, so an earlier failure leaves an existing file
// untouched.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: lagoral-write-rules man-en|man-pt_BR|readme INPUT OUTPUT\n";
    return 2;
  }
  const std::string_view mode = argv[1];
  std::string text;
  if (!Read(argv[2], text)) {
    std::cerr << "lagoral-write-rules: cannot read " << argv[2] << "\n";
    return 1;
  }
  // Has to come before any section is built, since the sections run the calculation.
  InitArithmetic();
  try {
    if (mode == "man-en" || mode == "man-pt_BR") {
      // Set before ManSection and WriteExcerpts, which both work the example anew, so that section
      // and excerpts write their numbers with the same mark.
      DecimalMark = mode == "man-en" ? '.' : ',';
      const std::size_t at = text.find(kManMarker);
      if (at == std::string::npos) {
        std::cerr << "lagoral-write-rules: " << argv[2] << " has no line \"" << kManMarker << "\"";
        return 1;
      }
      text.replace(at, kManMarker.size(), ManSection(mode == "man-en" ? kEnglish : kPortuguese));
      if (std::string unknown; !WriteExcerpts(text, unknown)) {
        std::cerr << "lagoral-write-rules: " << argv[2] << " asks for the lines of \"" << unknown
                  << "\", which is no result\n";
        return 1;
      }
    } else if (mode == "readme") {
      DecimalMark = ',';
      const std::size_t begin = text.find(kReadmeBegin);
      const std::size_t end = text.find(kReadmeEnd);
      // The end marker must come after the begin marker; otherwise the length computed for the
      // replacement would wrap around, both positions being unsigned.
      if (begin == std::string::npos || end == std::string::npos || end < begin) {
        std::cerr << "lagoral-write-rules: " << argv[2] << " has no place for the section ("
                  << kReadmeBegin.substr(0, kReadmeBegin.size() - 1) << " ... "
                  << kReadmeEnd.substr(0, kReadmeEnd.size() - 1) << ")\n";
        return 1;
      }
      // The replaced stretch includes both markers, as ReadmeSection brings its own. With begin at
      // 100 and end at 500 it is 400 bytes plus the 30 of the end marker.
      text.replace(begin, end + kReadmeEnd.size() - begin, ReadmeSection());
    } else {
      std::cerr << "lagoral-write-rules: unknown kind " << mode << "\n";
      return 2;
    }
  } catch (const Exception& error) {
    std::cerr << "lagoral-write-rules: " << error.Message() << "\n";
    return 1;
  }
  std::ofstream out(argv[3], std::ios::binary);
  out << text;
  // Closed before the check, because buffered text may reach the disk only now: a full disk would
  // otherwise go unnoticed and the program would return 0.
  out.close();
  if (!out) {
    std::cerr << "lagoral-write-rules: cannot write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}
