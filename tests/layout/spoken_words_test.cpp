// A label's words as screen readers say them: spelled out by the one table,
// and, where a spoken form is written out because it says more, holding
// every word of the labels it speaks for, so that a label changed without it
// fails here.

#include "lagoral/layout/spoken_words.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lagoral/layout/form1_controls.h"
#include "lagoral/layout/screen_reader_texts.h"

namespace lagoral::layout {
namespace {

TEST(SpokenWords, SpellsOutAbbreviationsUnitsAndSymbols) {
  const struct {
    std::string_view shown, spoken;
  } cases[] = {
      {"Cascalho para 7 cm de fundo", "Cascalho para 7 centímetros de fundo"},
      {"60 cm de altura.", "60 centímetros de altura."},  // the sentence's period stays
      {"em cm.", "em centímetros."},
      {"cm ²", "centímetros quadrados"},
      {"Kg", "quilogramas"},
      {"Vol. Real", "Volume Real"},
      {"lit.", "litros"},  // the abbreviation's own period goes
      {"Litros/Hora", "litros por hora"},
      {"Quantidade de CO2 para aquários com algas :",
       "Quantidade de gás carbônico para aquários com algas"},
      {"* N° de tartarugas de cada tipo.", "Número de tartarugas de cada tipo."},
      {"* 1/3 do espaço ", "um terço do espaço"},
      // A unit after the number 1 is singular.
      {"Pela regra do 1 cm para cada 1 litro (peixes pequenos e médio)",
       "Pela regra do 1 centímetro para cada 1 litro, peixes pequenos e médio"},
      {"11 cm", "11 centímetros"},
      // A unit alone in parentheses is read "em"; a phrase of the table
      // goes before the rule for parentheses.
      {"Espessura do Vidro (mm) ", "Espessura do Vidro em milímetros"},
      {"Tipos de cascalhos (Kg) :", "Tipos de cascalhos em quilogramas"},
      {"de casc. (rio) ", "de cascalho de rio"},
      {"casc.", "cascalho"},
      {"Pela regra da superfície d'água (peixes pequenos e médios)",
       "Pela regra da superfície da água, peixes pequenos e médios"},
      // Words the window misspells.
      {"As algas devem ser bem distribuidas.", "As algas devem ser bem distribuídas."},
      // Only whole words: an abbreviation inside a word stays.
      {"Comprimento", "Comprimento"},
      {"cmx Kgs", "cmx Kgs"},
      {"  Tartarugas :", "Tartarugas"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SpokenWords(c.shown), c.spoken) << c.shown;
}

// The words of a text in lower case, digits included: "Cascalho para 7
// centímetros" -> cascalho, para, 7, centímetros. Letters outside ASCII count
// as letters; anything else ends a word.
std::vector<std::string> WordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : std::string(text) + ' ') {
    const auto byte = static_cast<unsigned char>(c);
    const bool letter = byte >= 0x80 || (byte >= '0' && byte <= '9') ||
                        (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    if (letter) {
      word += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// A word is said where it stands in the text, in the singular or the plural
// ("médio" in "médios", "aquecedores" in "aquecedor").
bool Says(const std::set<std::string>& said, const std::string& word) {
  for (const char* plural : {"", "s", "es"}) {
    if (said.contains(word + plural)) return true;
    if (word.ends_with(plural) && said.contains(word.substr(0, word.size() - std::strlen(plural))))
      return true;
  }
  return false;
}

// Every spoken form, written out or made from its labels, says every word
// of every label it speaks for, spelled out: between its name and its
// description, or, where it has none, the name of its group, which screen
// readers say on entering the group. A description written out says its
// labels' words itself, so a heading changed without it fails here.
TEST(SpokenWords, EverySpokenFormSaysEveryWordOfItsLabels) {
  const std::vector<ScreenReaderText> texts = Form1ScreenReaderTexts();
  std::map<std::string_view, std::string> names;
  for (const ScreenReaderText& text : texts) names[text.control] = text.name;
  for (const ScreenReaderText& text : texts) {
    std::string heard = text.name + ' ' + text.description;
    const auto group = names.find(FindControl(text.control)->parent);
    if (text.description.empty() && group != names.end()) heard += ' ' + group->second;
    const std::vector<std::string> heardWords = WordsOf(heard);
    const std::set<std::string> said(heardWords.begin(), heardWords.end());
    for (const std::string_view label : text.speaksFor) {
      for (const std::string& word : WordsOf(SpokenWords(FindControl(label)->text))) {
        EXPECT_TRUE(Says(said, word))
            << text.control << " does not say \"" << word << "\" of " << label << " \""
            << FindControl(label)->text << "\": " << heard;
      }
    }
  }
}

}  // namespace
}  // namespace lagoral::layout
