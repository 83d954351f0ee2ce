// lagoral-calc as a script sees it: its stdout, stderr and exit status.

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "example_tanks.h"
#include "run_program.h"

namespace {

using lagoral::test::kResultOrder;
using lagoral::test::kTank60x30x40;
using lagoral::test::kTank80x35x45;
using lagoral::test::RunProgram;
using Outcome = lagoral::test::ProgramOutcome;
using Texts = decltype(kTank60x30x40);

// Longer than any error message may quote. A Windows command line holds at most
// 32767 characters.
#ifdef _WIN32
constexpr std::size_t kLongText = 20000;
#else
constexpr std::size_t kLongText = 100000;
#endif

// The command that runs the program: through the emulator when it was built
// for another processor.
std::vector<std::string> CalcCommand() {
  std::vector<std::string> command;
#ifdef LAGORAL_CALC_EMULATOR
  std::istringstream words(LAGORAL_CALC_EMULATOR);
  for (std::string word; words >> word;) command.push_back(word);
#endif
  command.push_back(LAGORAL_CALC);
  return command;
}

Outcome RunCalc(const std::vector<std::string>& args, const char* stdoutFile = nullptr) {
  std::vector<std::string> argv = CalcCommand();
  argv.insert(argv.end(), args.begin(), args.end());
  return RunProgram(argv, stdoutFile);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A text of the example tanks (written with ",") with mark as the separator.
std::string WithMark(std::string_view text, char mark) {
  std::string marked(text);
  std::replace(marked.begin(), marked.end(), ',', mark);
  return marked;
}

// Place of a result in the run.
std::size_t RunIndexOf(std::string_view name) {
  return static_cast<std::size_t>(std::find(kResultOrder.begin(), kResultOrder.end(), name) -
                                  kResultOrder.begin());
}

TEST(LagoralCalc, TsvIsNameTabTextPerResultInRunOrder) {
  const struct {
    std::string length, width, height;
    const Texts& texts;
  } tanks[] = {{"60", "30", "40", kTank60x30x40}, {"80,5", "35,2", "45,7", kTank80x35x45}};
  for (const char mark : {',', '.'}) {
    for (const auto& tank : tanks) {
      SCOPED_TRACE(tank.length + " x " + tank.width + " x " + tank.height + " with " + mark);
      const Outcome r =
          RunCalc({"--tsv", "--decimal-mark", std::string(1, mark), WithMark(tank.length, mark),
                   WithMark(tank.width, mark), WithMark(tank.height, mark)});
      EXPECT_EQ(r.status, 0);
      EXPECT_EQ(r.err, "");
      std::string expected;
      for (std::size_t i = 0; i < kResultOrder.size(); ++i) {
        expected.append(kResultOrder[i]).append("\t");
        expected.append(WithMark(tank.texts[i], mark)).append("\n");
      }
      EXPECT_EQ(r.out, expected);
    }
  }
}

// The line of a result in the human table: the last that ends with its text
// (and unit).
std::size_t LineEndingWith(const std::vector<std::string>& lines, const std::string& tail) {
  for (std::size_t i = lines.size(); i-- > 0;)
    if (lines[i].ends_with(tail)) return i;
  return lines.size();
}

// Display columns of UTF-8 text.
std::size_t Columns(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

TEST(LagoralCalc, DefaultOutputIsATableOfGroupsWithFiguresInOneColumn) {
  const Outcome r = RunCalc({"--decimal-mark=.", "80.5", "35.2", "45.7"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const auto lines = Lines(r.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Aquário: 80.5 × 35.2 × 45.7 cm (comprimento × largura × altura)");
  // The first group is named for what it holds, not by the window's prompt.
  EXPECT_EQ(lines[2], "Dimensões, volume e superfície do aquário");
  EXPECT_EQ(r.out.find("Digite"), std::string::npos);
  // Appended, not " " + ...: GCC 12 at -O3 warns falsely (-Wrestrict) on that.
  const auto text = [](std::string_view name) {
    return std::string(" ").append(WithMark(kTank80x35x45[RunIndexOf(name)], '.'));
  };
  // Short and long words, short and long figures: one column of figures.
  const struct {
    std::string_view box, unit, words;
  } rows[] = {
      {"edtresul1", " litros", "Volume"},
      {"edtresul3", " cm de Peixes", "litro (peixes pequenos e médio)"},
      {"edtresul5", " Litros/Hora", "Estimativa Mínima"},
      {"edtresul19", " gramas", ""},
      {"edtresul26", " cm", "Ou (comprimento)"},
      {"edtresul28", "", "adultas"},
  };
  std::size_t column = 0;
  for (const auto& row : rows) {
    const std::size_t i = LineEndingWith(lines, text(row.box) + std::string(row.unit));
    ASSERT_LT(i, lines.size()) << row.box;
    EXPECT_EQ(lines[i].find(row.words), row.words.empty() ? 0 : 2 + 2 * (row.box == "edtresul3"))
        << lines[i];
    const std::size_t end = Columns(lines[i]) - row.unit.size();
    if (column == 0) column = end;
    EXPECT_EQ(end, column) << lines[i];
  }
  // The figures before an error are written, under the tank's line.
  const Outcome zeroWidth = RunCalc({"60", "0", "40"});
  EXPECT_EQ(zeroWidth.status, 1);
  EXPECT_EQ(Lines(zeroWidth.out).front(),
            "Aquário: 60 × 0 × 40 cm (comprimento × largura × altura)");
  EXPECT_NE(zeroWidth.out.find("Tamanho do terrário"), std::string::npos);
  EXPECT_EQ(zeroWidth.out.find("Ou (comprimento)"), std::string::npos);
}

// How each figure is computed, under its row: the 60 × 30 × 40 tank.
TEST(LagoralCalc, ExplainShowsRuleFormulaAndStepsUnderEachRow) {
  const Outcome r = RunCalc({"--explain", "--decimal-mark", ",", "60", "30", "40"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const auto lines = Lines(r.out);
  const auto after = [&](std::string_view row, std::vector<std::string> expected) {
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](const std::string& line) { return line.starts_with(row); });
    ASSERT_NE(found, lines.end()) << row;
    const std::vector<std::string> next(
        found + 1, found + 1 +
                       std::min<std::ptrdiff_t>(lines.end() - found - 1,
                                                static_cast<std::ptrdiff_t>(expected.size())));
    EXPECT_EQ(next, expected) << row;
  };
  after("  Estimativa Mínima", {"    Regra: o filtro faz passar 5 volumes do aquário por hora",
                                "    Fórmula: volume × 5", "    Conta: 72 × 5 = 360"});
  after("  Ou (comprimento)",
        {"    Regra: o lado, ao longo do comprimento do aquário, de um retângulo com",
         "           1/3 da superfície e a mesma forma do fundo",
         "    Fórmula: √((comprimento ÷ largura) × (superfície ÷ 3))", "    Conta: 60 ÷ 30 = 2",
         "           1800 ÷ 3 = 600", "           2 × 600 = 1200",
         "           √1200 = 34,6410161513775"});
  after("  bebês", {"    Regra: 1 tartaruga bebê para cada 800 cm² de superfície",
                    "    Fórmula: superfície ÷ 800", "    Conta: 1800 ÷ 800 = 2,25",
                    "    Na prática: 2 (arredondado para baixo)"});
  // Every one of the 28 rows has its rule.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.starts_with("    Regra: "); }),
            28);
}

// Why 35,2 shows as 35,2000000000116 in the steps: said once, after them.
TEST(LagoralCalc, ExplainSaysOnceWhyADimensionIsNotQuiteAsTyped) {
  const Outcome r = RunCalc({"--explain", "--decimal-mark", ",", "80,5", "35,2", "45,7"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("35,2000000000116"), std::string::npos);
  const std::size_t note = r.out.find("Nota: as contas usam cada medida como o Lagoral a guarda");
  ASSERT_NE(note, std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Nota:", note + 1), std::string::npos);
  EXPECT_EQ(r.out.find("Regra:", note), std::string::npos) << "after the last step";
  // Not without --explain, nor in --tsv's fields.
  EXPECT_EQ(RunCalc({"80,5", "35,2", "45,7"}).out.find("Nota:"), std::string::npos);
  EXPECT_EQ(RunCalc({"--explain", "--tsv", "80,5", "35,2", "45,7"}).out.find("Nota:"),
            std::string::npos);
}

// For a message: the tank's title, then a line per figure under short
// headings, nothing lined up with blanks.
TEST(LagoralCalc, LinesForAMessage) {
  const Outcome r = RunCalc({"--lines", "--decimal-mark", ",", "80,5", "35,2", "45,7"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("Aquário 80,5 × 35,2 × 45,7 cm\n\n"
                        "Dimensões, volume e superfície do aquário\n"
                        "Volume: 129,495520000076 litros\n",
                        0),
            0u)
      << r.out;
  const auto lines = Lines(r.out);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find(": ") != std::string::npos; }),
            28);
}

// For scripts: the --tsv line, then the whole number of a count (else
// nothing), the rule, the formula and each step; the last step ends on the
// figure. The second example tank, whose stored dimensions show.
TEST(LagoralCalc, ExplainTsvAddsWholeRuleFormulaAndSteps) {
  const Outcome r = RunCalc({"--explain", "--tsv", "--decimal-mark", ",", "80,5", "35,2", "45,7"});
  EXPECT_EQ(r.status, 0);
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), kResultOrder.size());
  const std::map<std::string_view, std::string_view> wholes = {
      {"edtresul3", "129"}, {"edtresul4", "94"}, {"edtresul20", "2"}, {"edtresul21", "12"},
      {"edtresul22", "56"}, {"edtresul24", "3"}, {"edtresul29", "1"}, {"edtresul28", "0"}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::string> fields;
    std::istringstream in(lines[i]);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    ASSERT_GE(fields.size(), 6u) << lines[i];
    EXPECT_EQ(fields[0], kResultOrder[i]);
    EXPECT_EQ(fields[1], kTank80x35x45[i]);
    const auto whole = wholes.find(kResultOrder[i]);
    EXPECT_EQ(fields[2], whole == wholes.end() ? "" : whole->second) << fields[0];
    EXPECT_FALSE(fields[3].empty());
    EXPECT_FALSE(fields[4].empty());
    EXPECT_TRUE(fields.back().ends_with(" = " + fields[1])) << lines[i];
  }
  EXPECT_EQ(lines[0],
            "edtresul1\t129,495520000076\t\t"
            "comprimento × largura × altura dá os centímetros cúbicos de água, e 1 "
            "litro são 1000 cm³\tcomprimento × largura × altura ÷ 1000\t"
            "80,5 × 35,2000000000116 = 2833,60000000094\t"
            "2833,60000000094 × 45,7000000000116 = 129495,520000076\t"
            "129495,520000076 ÷ 1000 = 129,495520000076");
}

TEST(LagoralCalc, ErrorKeepsEarlierLinesThenMessageWithPeriod) {
  struct Case {
    std::vector<std::string> args;
    std::size_t linesBefore;
    std::string err;
  };
  const Case cases[] = {
      // A zero width or length faults at the first or second terrarium side.
      {{"60", "0", "40"}, RunIndexOf("edtresul26"), "Floating point division by zero.\n"},
      {{"0", "30", "40"}, RunIndexOf("edtresul27"), "Floating point division by zero.\n"},
      {{"0", "0", "40"}, RunIndexOf("edtresul26"), "Invalid floating point operation.\n"},
      {{"abc", "30", "40"}, 0, "'abc' is not a valid floating point value.\n"},
      {{"60", "", "40"}, 0, "'' is not a valid floating point value.\n"},
      {{"60", "30", "  4 0 "}, 0, "'  4 0 ' is not a valid floating point value.\n"},
      {{"60", "30", "2e38"}, 0, "Floating point overflow.\n"},
      {{std::string(kLongText, 'x'), "30", "40"},
       0,
       "Format result longer than 4096 characters.\n"},
      {{"1" + std::string(kLongText, '0'), "30", "40"},
       0,
       "Format result longer than 4096 characters.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0].substr(0, 20) + " " + c.args[1] + " " + c.args[2].substr(0, 20));
    const Outcome r = RunCalc([&] {
      std::vector<std::string> a{"--tsv", "--decimal-mark", ","};
      a.insert(a.end(), c.args.begin(), c.args.end());
      return a;
    }());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Lines(r.out).size(), c.linesBefore);
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(LagoralCalc, DoubleDashLetsDimensionsStartWithMinus) {
  const Outcome r = RunCalc({"--tsv", "--decimal-mark", ".", "--", "-60", "30", "40"});
  EXPECT_EQ(r.status, 0);
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 28u);
  // The volume and the surface are negative; the terrarium sides are not.
  for (const std::string_view name : {"edtresul1", "edtresul2", "edtresul26"}) {
    const std::size_t i = RunIndexOf(name);
    const std::string sign = name == "edtresul26" ? "" : "-";
    EXPECT_EQ(lines[i], std::string(name) + "\t" + sign + WithMark(kTank60x30x40[i], '.'));
  }
}

TEST(LagoralCalc, WrongUsageGivesUsageOnStderrAndStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"60", "30"},
      {"60", "30", "40", "50"},
      {"-60", "30", "40"},
      {"--tsv", "--frobnicate", "60", "30", "40"},
      {"60", "30", "40", "--decimal-mark"},
      {"--decimal-mark", ",,", "60", "30", "40"},
      {"--decimal-mark", "5", "60", "30", "40"},
      {"--decimal-mark", "e", "60", "30", "40"},
      {"--decimal-mark=", "60", "30", "40"},
  };
  for (const auto& args : cases) {
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    SCOPED_TRACE(joined);
    const Outcome r = RunCalc(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Uso: lagoral-calc"), std::string::npos);
  }
}

TEST(LagoralCalc, HelpGoesToStdout) {
  const Outcome r = RunCalc({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("Uso: lagoral-calc", 0), 0u);
  EXPECT_EQ(r.err, "");
}

TEST(LagoralCalc, VersionIsTheProjectsOnStdout) {
  const Outcome r = RunCalc({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "lagoral-calc " LAGORAL_VERSION "\n");
  EXPECT_EQ(r.err, "");
}

// An input is quoted in the error message: its control characters (C0, DEL,
// C1) and stray bytes must show as escapes, never reach the terminal.
TEST(LagoralCalc, ControlCharactersOfAnInputAreShownAsEscapes) {
  const struct {
    std::string input, shown;
  } cases[] = {
      // clang-format off
      {"\x1b]0;X\x07", "\\x1b]0;X\\x07"},                        // set the terminal's title
      {"\x1b[2J\x1b[H", "\\x1b[2J\\x1b[H"},                        // clear the screen
      {"1\x08\x08\x7f", "1\\x08\\x08\\x7f"},                        // backspace, DEL
      {"4\t0\n\r\x01\x1f", "4\\x090\\x0a\\x0d\\x01\\x1f"},            // other C0
      {"\xc2\x9b" "2J\xc2\x9d", "\\xc2\\x9b2J\\xc2\\x9d"},              // C1 in UTF-8
#ifndef _WIN32
      // A Windows command line is UTF-16: bytes that are not UTF-8 cannot be passed.
      {"\x9b" "2J\xff\xc3", "\\x9b2J\\xff\\xc3"},                      // not UTF-8 at all
      {"\xed\xa0\x80\xe0\x80\xaf", "\\xed\\xa0\\x80\\xe0\\x80\\xaf"},  // surrogate, overlong
#endif
      {"água ç € 🐢 \\x1b", "água ç € 🐢 \\x1b"},                  // printable: as typed
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    const Outcome r = RunCalc({"--tsv", "--", c.input, "30", "40"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "'" + c.shown + "' is not a valid floating point value.\n");
  }
  const Outcome r = RunCalc({"--\x1b]0;X\x07", "60", "30", "40"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.rfind("lagoral-calc: opção desconhecida: --\\x1b]0;X\\x07\n", 0), 0u) << r.err;
}

// Linux's system locale and always-full device; on Windows the user's separator
// is tested in the core tests.
#ifndef _WIN32

// Without --decimal-mark the separator is the system's: the program runs in a
// mount namespace of its own whose /etc/default/locale says the locale, and
// /etc/locale.conf, which would come first, says nothing. The "," locale is
// the one the core tests compile (LOCPATH).
TEST(LagoralCalc, WithoutDecimalMarkTheSystemsIsUsed) {
  const char* const kScript =
      "mount -t tmpfs tmpfs /etc/default && printf '%s\\n' \"$1\" >/etc/default/locale &&"
      " { [ ! -e /etc/locale.conf ] || mount --bind /dev/null /etc/locale.conf; } &&"
      " shift && exec \"$@\"";
  const auto runUnder = [&](const std::string& setting, const std::vector<std::string>& args) {
    std::vector<std::string> argv{"unshare", "--map-root-user", "--mount", "sh",
                                  "-c",      kScript,           "sh",      setting};
    const std::vector<std::string> calc = CalcCommand();
    argv.insert(argv.end(), calc.begin(), calc.end());
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgram(argv);
  };
  if (runUnder("LANG=C.UTF-8", {"--version"}).status != 0)
    GTEST_SKIP() << "no mount namespace here (unshare --map-root-user --mount)";

  const struct {
    std::string setting;
    char mark;
  } cases[] = {
      {"LANG=pt_BR.UTF-8", ','},
      {"LANG=C.UTF-8", '.'},
      {"LC_NUMERIC=pt_BR.UTF-8\nLANG=C.UTF-8", ','},
      {"", '.'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    const Outcome r = runUnder(c.setting, {"--tsv", WithMark("80,5", c.mark),
                                           WithMark("35,2", c.mark), WithMark("45,7", c.mark)});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), kResultOrder.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(lines[i], std::string(kResultOrder[i]) + "\t" + WithMark(kTank80x35x45[i], c.mark));
    // The other separator is not a number's.
    const char other = c.mark == ',' ? '.' : ',';
    const std::string length = WithMark("80,5", other);
    EXPECT_EQ(runUnder(c.setting, {"--tsv", length, "35", "45"}).err,
              "'" + length + "' is not a valid floating point value.\n");
  }
}

// Output that cannot be written is a failure that says so, whatever was asked.
TEST(LagoralCalc, FailedWriteIsToldOnStderrWithStatusOne) {
  const struct {
    std::vector<std::string> args;
    std::string messageAfter;
  } cases[] = {
      {{"60", "30", "40"}, ""},
      {{"--tsv", "60", "30", "40"}, ""},
      {{"--help"}, ""},
      {{"--version"}, ""},
      {{"--tsv", "60", "0", "40"}, "Floating point division by zero.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const Outcome r = RunCalc(c.args, "/dev/full");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "lagoral-calc: erro ao escrever a saída: " +
                         std::string(std::strerror(ENOSPC)) + "\n" + c.messageAfter);
  }
}

#endif  // _WIN32

}  // namespace
