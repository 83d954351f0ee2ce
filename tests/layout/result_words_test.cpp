// The words of each result: read from the labels around its box, named the
// way lagoral-calc writes them, and spoken with them spelled out.

#include "lagoral/layout/result_words.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lagoral/layout/form1_controls.h"

namespace lagoral::layout {
namespace {

TEST(ResultWords, UnitsInTheWindowsWords) {
  const struct {
    std::string_view box, unit;
  } cases[] = {
      {"edtresul1", "litros"}, {"edtresul9", "Kg"},    {"edtresul10", "litros semanais"},
      {"edtresul16", "Kg"},    {"edtresul17", "lit."}, {"edtresul20", ""},
      {"edtresul27", "cm"},    {"edtresul24", ""},
  };
  for (const auto& c : cases) {
    const ResultWords* words = FindResultWords(c.box);
    ASSERT_NE(words, nullptr) << c.box;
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

// A box is named by its row (its group, where it has no row) and its unit,
// spelled out, unless its name is written out.
TEST(ResultWords, SpokenNamesSpellOutTheRowAndTheUnit) {
  const struct {
    std::string_view box, name;
  } cases[] = {
      {"edtresul9", "Cascalho para 7 centímetros de fundo, quilogramas"},
      {"edtresul17", "Volume Real, litros"},
      {"edtresul23", "Tamanho do terrário, centímetros quadrados"},
      {"edtresul19", "Gás carbônico, gramas"},
  };
  for (const auto& c : cases) EXPECT_EQ(SpokenName(*FindResultWords(c.box)), c.name) << c.box;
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
