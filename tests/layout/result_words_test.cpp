// The words of each result: read from the labels around its box, named the
// way lagoral-calc writes them, and spoken with the same numbers as shown.

#include "lagoral/layout/result_words.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "lagoral/layout/form1_controls.h"
#include "lagoral/layout/screen_reader_texts.h"

namespace lagoral::layout {
namespace {

TEST(ResultWords, HeadingsAndUnitsInTheWindowsWords) {
  const struct {
    std::string_view box, heading, unit;
  } cases[] = {
      {"edtresul1", "Digite as dimensões do seu Aquário › Volume", "litros"},
      {"edtresul9", "Preenchimento do Fundo › Cascalho para 7 cm de fundo", "Kg"},
      {"edtresul10", "Sugestão de trocas parciais de água (mínimo)", "litros semanais"},
      {"edtresul16", "Tipos de cascalhos (Kg) (de casc. (rio))", "Kg"},
      {"edtresul17", "Digite as dimensões do seu Aquário › Vol. Real", "lit."},
      {"edtresul20", "Número máximo de cascudos › Limpa-fundo", ""},
      {"edtresul27", "Tamanho do terrário › Ou (largura)", "cm"},
      {"edtresul24", "Medidas para Tartarugas › Estimativa para povoamento › bebês", ""},
  };
  for (const auto& c : cases) {
    const ResultWords* words = FindResultWords(c.box);
    ASSERT_NE(words, nullptr) << c.box;
    EXPECT_EQ(ResultHeading(*words), c.heading);
    EXPECT_EQ(ResultUnit(*words), c.unit) << c.box;
  }
  EXPECT_EQ(FindResultWords("edt1"), nullptr);
}

// A result's labels stand in its box's panel; the section heads the column
// from a panel of its own.
TEST(ResultWords, LabelsStandBesideTheirBox) {
  for (const ResultWords& words : Form1ResultWords()) {
    const std::string_view panel = FindControl(words.box)->parent;
    for (const std::string_view label : {words.group, words.row, words.unit}) {
      if (!label.empty()) {
        EXPECT_EQ(FindControl(label)->parent, panel) << words.box << " " << label;
      }
    }
    if (!words.section.empty()) {
      EXPECT_NE(FindControl(words.section)->parent, panel) << words.box;
    }
  }
}

std::set<std::string> NumbersIn(std::string_view text) {
  std::set<std::string> numbers;
  std::string digits;
  for (const char c : std::string(text) + ' ') {
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (!digits.empty()) {
      numbers.insert(digits);
      digits.clear();
    }
  }
  return numbers;
}

// Spelling out abbreviations keeps the numbers: a box named for "7 cm" is
// spoken "7 centímetros", and a change of one shows in the other. The same
// for the label of its row, where that is spelled out too.
TEST(ResultWords, SpokenNamesKeepTheNumbersShown) {
  std::map<std::string_view, std::string> spoken;
  for (const ScreenReaderText& text : Form1ScreenReaderTexts()) spoken[text.control] = text.name;
  for (const ResultWords& words : Form1ResultWords()) {
    if (words.row.empty()) continue;
    const std::string_view shown = LabelWords(FindControl(words.row)->text);
    EXPECT_EQ(NumbersIn(words.spokenName), NumbersIn(shown)) << words.box << ": " << shown;
    if (spoken.contains(words.row)) {
      EXPECT_EQ(NumbersIn(spoken[words.row]), NumbersIn(shown)) << words.row << ": " << shown;
    }
  }
}

TEST(ResultWords, LabelsAreReadWithoutTheirMarks) {
  const struct {
    std::string_view shown, read;
  } cases[] = {
      {"Capacidade do Filtro :", "Capacidade do Filtro"},
      {"Número máximo de cascudos : ", "Número máximo de cascudos"},
      {"  Tartarugas :", "Tartarugas"},
      {"* Não exagere na distribuição.", "Não exagere na distribuição."},
      {"Litros/Hora", "Litros/Hora"},
      {" : ", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LabelWords(c.shown), c.read) << c.shown;
}

}  // namespace
}  // namespace lagoral::layout
