// The human table of a tank's figures: the tank's line, each group under a
// heading that says what it holds, the words of a row in their column and
// the figures and units in theirs, whatever the words' or the figures'
// length.

#include "lagoral/layout/plain_text_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "example_tanks.h"
#include "lagoral/layout/result_words.h"

namespace lagoral::layout {
namespace {

std::size_t Columns(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Texts for every box: the example tank's, or one text for all.
std::string_view TextFor(const std::vector<std::string_view>& texts, std::size_t i) {
  return texts[std::min(i, texts.size() - 1)];
}

// Each result's lines on their own, its group's heading first, in run order.
std::vector<std::string> Table(const std::vector<std::string_view>& texts) {
  PlainTextTable table("60", "30", "40");
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < test::kResultOrder.size(); ++i)
    rows.push_back(table.RowOpeningItsGroup(test::kResultOrder[i], TextFor(texts, i)));
  return rows;
}

// Everything a table writes for a whole run, in run order.
std::string WholeRun(PlainTextTable& table, const std::vector<std::string_view>& texts) {
  std::string out;
  for (std::size_t i = 0; i < test::kResultOrder.size(); ++i)
    out += table.Result(test::kResultOrder[i], TextFor(texts, i));
  return out + table.Rest();
}

// The line after each blank line: the headings (in the Lines form, a lone
// figure's line, cut before its figure).
std::vector<std::string> Headings(const std::string& text) {
  const std::vector<std::string> lines = Lines(text);
  std::vector<std::string> headings;
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (lines[i - 1].empty()) headings.push_back(lines[i].substr(0, lines[i].find(": ")));
  return headings;
}

TEST(PlainTextTable, FiguresAndUnitsStandInOneColumn) {
  const std::vector<std::vector<std::string_view>> tanks = {
      {test::kTank60x30x40.begin(), test::kTank60x30x40.end()},
      {test::kTank80x35x45.begin(), test::kTank80x35x45.end()},
      {"-34,6410161513775"},  // the longest fixed form, with a sign
      {"0"},
  };
  for (const auto& texts : tanks) {
    SCOPED_TRACE(texts.front());
    const std::vector<std::string> rows = Table(texts);
    std::size_t figureEnd = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::string_view box = test::kResultOrder[i];
      const std::string_view text = TextFor(texts, i);
      const std::string last = Lines(rows[i]).back();
      const std::string_view unit = ResultUnit(*FindResultWords(box));
      const std::string tail =
          unit.empty() ? std::string(text) : std::string(text) + " " + std::string(unit);
      ASSERT_TRUE(last.ends_with(" " + tail)) << box << ": \"" << last << "\"";
      const std::size_t end = Columns(last) - Columns(tail) + text.size();
      if (figureEnd == 0) figureEnd = end;
      EXPECT_EQ(end, figureEnd) << box << ": \"" << last << "\"";
      for (const std::string& line : Lines(rows[i]))
        EXPECT_LE(Columns(line), 76u) << box << ": \"" << line << "\"";
    }
  }
}

// The words of a row, taken back from its lines, are the row's own, and
// leave room before the figure's column for sixteen characters and a blank.
TEST(PlainTextTable, RowWordsWrapInTheirColumn) {
  const std::vector<std::string> rows = Table({"1"});
  const std::size_t figureEnd = Columns(Lines(rows.front()).back()) - Columns(" litros");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ResultWords& words = *FindResultWords(test::kResultOrder[i]);
    std::vector<std::string> lines = Lines(rows[i]);
    // The row's lines come after the group's heading, if there is one.
    while (!lines.empty() && !lines.front().starts_with("  ")) lines.erase(lines.begin());
    ASSERT_FALSE(lines.empty()) << words.box;
    const std::string_view unit = ResultUnit(words);
    lines.back().resize(lines.back().size() - 1 - (unit.empty() ? 0 : unit.size() + 1));
    std::string joined;
    for (std::string line : lines) {
      while (line.ends_with(' ')) line.pop_back();
      EXPECT_LE(Columns(line) + 1 + 16, figureEnd) << words.box << ": \"" << line << "\"";
      if (line.empty()) continue;
      if (!joined.empty()) joined += ' ';
      joined += line.substr(line.find_first_not_of(' '));
    }
    EXPECT_EQ(joined, RowWords(words)) << words.box;
  }
}

// The groups as the screen shows them, top to bottom, each once: Vol. Real
// (written by the calculation after the gravels) with the volume, the
// terrarium with the turtles.
TEST(PlainTextTable, TankLineThenGroupsInTheScreensOrderUnderHeadingsThatSayWhatTheyHold) {
  PlainTextTable whole("60", "30", "40");
  const std::string text = WholeRun(whole, {"1"});
  EXPECT_EQ(Lines(text).front(), "Aquário: 60 × 30 × 40 cm (comprimento × largura × altura)");
  EXPECT_EQ(Headings(text), (std::vector<std::string>{
                                "Dimensões, volume e superfície do aquário",
                                "Estimativa para povoamento de Peixes",
                                "Capacidade do Filtro",
                                "Aquecedores",
                                "Preenchimento do Fundo",
                                "Iluminação Fluorescente para Plantas Naturais",
                                "Sugestão de trocas parciais de água",
                                "Tipos de cascalhos (Kg)",
                                "Quantidade de CO2 para aquários com algas",
                                "Número máximo de cascudos",
                                "Número máximo de algas",
                                "Medidas para Tartarugas › Aquecedores",
                                "Medidas para Tartarugas › Estimativa para povoamento",
                                "Medidas para Tartarugas › Tamanho do terrário",
                            }));
  const std::vector<std::string> lines = Lines(text);
  ASSERT_GT(lines.size(), 6u);
  EXPECT_TRUE(lines[3].starts_with("  Volume ")) << lines[3];
  EXPECT_TRUE(lines[4].starts_with("  Superfície ")) << lines[4];
  EXPECT_TRUE(lines[5].starts_with("  Vol. Real ")) << lines[5];
  EXPECT_EQ(lines[6], "");
  // The tank's line comes once; blanks typed around a dimension are not part of it.
  PlainTextTable table(" 80,5", "35,2 ", "1E2");
  EXPECT_EQ(Lines(table.Result("edtresul1", "1")).front(),
            "Aquário: 80,5 × 35,2 × 1E2 cm (comprimento × largura × altura)");
  EXPECT_EQ(table.Result("edtresul2", "1").find("Aquário"), std::string::npos);
}

// A figure waits for those the screen shows before it; after an error, the
// rest of what was written comes in the screen's order, each group headed
// once, what was never written left out.
TEST(PlainTextTable, FiguresWaitForThoseShownBeforeThemAndTheRestComesAfterAnError) {
  PlainTextTable table("60", "30", "40", PlainTextForm::Lines);
  EXPECT_EQ(Lines(table.Result("edtresul1", "72")).back(), "Volume: 72 litros");
  EXPECT_EQ(table.Result("edtresul2", "1800"), "Superfície: 1800 cm ²\n");
  EXPECT_EQ(table.Result("edtresul3", "72"), "") << "Vol. Real comes first";
  EXPECT_EQ(table.Result("edtresul5", "360"), "");
  EXPECT_EQ(table.Result("edtresul4", "60"), "");
  EXPECT_EQ(table.Rest(),
            "\nEstimativa para povoamento de Peixes\n"
            "Pela regra do 1 cm para cada 1 litro (peixes pequenos e médio): 72 cm de Peixes\n"
            "Pela regra da superfície d'água (peixes pequenos e médios): 60 cm de Peixes\n"
            "\nCapacidade do Filtro\nEstimativa Mínima: 360 Litros/Hora\n");
  EXPECT_EQ(table.Rest(), "");

  // Vol. Real lets out the rows held for it, each with its lines below.
  PlainTextTable held("60", "30", "40", PlainTextForm::Lines);
  held.Result("edtresul1", "72");
  held.Result("edtresul2", "1800");
  EXPECT_EQ(held.Result("edtresul3", "72", "  (regra)\n"), "");
  EXPECT_EQ(held.Result("edtresul17", "61,2", "  (regra 17)\n"),
            "Vol. Real: 61,2 lit.\n  (regra 17)\n"
            "\nEstimativa para povoamento de Peixes\n"
            "Pela regra do 1 cm para cada 1 litro (peixes pequenos e médio): 72 cm de Peixes\n"
            "  (regra)\n");
}

// The Lines form says what the table says, figure for figure: the same
// headings in the same order, each figure with its unit after the table's
// words for it, one line each, nothing lined up with blanks.
TEST(PlainTextTable, LinesSayWhatTheTableSays) {
  const std::vector<std::vector<std::string_view>> tanks = {
      {test::kTank60x30x40.begin(), test::kTank60x30x40.end()},
      {test::kTank80x35x45.begin(), test::kTank80x35x45.end()},
  };
  for (const auto& texts : tanks) {
    PlainTextTable table("80,5", "35,2", " 45,7", PlainTextForm::Table);
    PlainTextTable lines("80,5", "35,2", " 45,7", PlainTextForm::Lines);
    for (std::size_t i = 0; i < test::kResultOrder.size(); ++i) {
      const std::string_view box = test::kResultOrder[i];
      SCOPED_TRACE(box);
      const ResultWords& words = *FindResultWords(box);
      const std::string_view unit = ResultUnit(words);
      const std::string figure =
          std::string(texts[i]) + (unit.empty() ? "" : " ") + std::string(unit);
      const std::vector<std::string> tableLines = Lines(table.RowOpeningItsGroup(box, texts[i]));
      const std::vector<std::string> ours = Lines(lines.RowOpeningItsGroup(box, texts[i]));
      // The row: its words as the table has them (a lone figure's are its
      // group's heading), then the figure.
      std::string tableWords;
      for (const std::string& line : tableLines) {
        if (line.empty() || line.front() != ' ') continue;
        std::string_view text = line;
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        if (text.size() >= figure.size() && text.substr(text.size() - figure.size()) == figure) {
          text.remove_suffix(figure.size());
          while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        }
        if (!text.empty()) tableWords += (tableWords.empty() ? "" : " ") + std::string(text);
      }
      const std::string row = ours.back();
      EXPECT_EQ(row.substr(row.size() - figure.size()), figure);
      const std::string rowWords = row.substr(0, row.size() - figure.size() - 2);
      EXPECT_EQ(rowWords, tableWords.empty() ? tableLines[1] : tableWords);
      for (const std::string& line : ours) {
        EXPECT_EQ(line.find("  "), std::string::npos) << line;
        EXPECT_TRUE(line.empty() || line.front() != ' ') << line;
      }
    }
    // The same headings in the same order.
    EXPECT_EQ(Headings(WholeRun(lines, texts)), Headings(WholeRun(table, texts)));
  }
  // The title names the tank, blanks typed around a dimension dropped.
  PlainTextTable lines(" 80,5", "35,2 ", "45,7", PlainTextForm::Lines);
  EXPECT_EQ(Lines(lines.Result("edtresul1", "129,495520000076")),
            (std::vector<std::string>{"Aquário 80,5 × 35,2 × 45,7 cm", "",
                                      "Dimensões, volume e superfície do aquário",
                                      "Volume: 129,495520000076 litros"}));
  EXPECT_EQ(PlainTextTable::Title("60", " 30", "40 "), "Aquário 60 × 30 × 40 cm");
}

TEST(PlainTextTable, RowWordsInTheWindowsWords) {
  const struct {
    std::string_view box, row;
  } cases[] = {
      {"edtresul1", "Volume"},   {"edtresul5", "Estimativa Mínima"},
      {"edtresul10", "mínimo"},  {"edtresul16", "de casc. (rio)"},
      {"edtresul19", ""},        {"edtresul27", "Ou (largura)"},
      {"edtresul28", "adultas"},
  };
  for (const auto& c : cases) EXPECT_EQ(RowWords(*FindResultWords(c.box)), c.row) << c.box;
}

TEST(PlainTextTable, ExplanationUnderItsRow) {
  EXPECT_EQ(PlainTextTable::Explanation("1 tartaruga bebê para cada 800 cm² de superfície",
                                        "superfície ÷ 800",
                                        {"1800 ÷ 800 = 2,25", "2,25 × 1 = 2,25"}, "2"),
            "    Regra: 1 tartaruga bebê para cada 800 cm² de superfície\n"
            "    Fórmula: superfície ÷ 800\n"
            "    Conta: 1800 ÷ 800 = 2,25\n"
            "           2,25 × 1 = 2,25\n"
            "    Na prática: 2 (arredondado para baixo)\n");
  // A long rule wraps under its first word.
  const std::string words(30, 'x');
  const std::string longRule = words + " " + words + " " + words;
  EXPECT_EQ(PlainTextTable::Explanation(longRule, "volume × 5", {"72 × 5 = 360"}, ""),
            "    Regra: " + words + " " + words + "\n           " + words +
                "\n    Fórmula: volume × 5\n    Conta: 72 × 5 = 360\n");
}

}  // namespace
}  // namespace lagoral::layout
