#pragma once
// The words of each result, once: where the window shows them (the labels
// that head its column and group, name its row and give its unit, read from
// the labels' own rows of the layout table, never copied) and what a screen
// reader says for its box. lagoral-calc names its lines from the same words.

#include <span>
#include <string>
#include <string_view>

#include "lagoral/layout/label_words.h"

namespace lagoral::layout {

struct ResultWords {
  std::string_view box;                // the result's name, which is its edit box's: "edtresul9"
  std::string_view section;            // label heading its column ("Label111"), or ""
  std::string_view group;              // label heading its group ("Label27")
  std::string_view row;                // label naming its row ("Label28"), or ""
  std::string_view part;               // which box of a row of two, in words ("mínimo"), or ""
  std::string_view unit;               // label of its unit beside the box ("Label29"), or ""
  std::string_view unitInHeading;      // the unit, where the group's heading gives it ("Kg"), or ""
  std::string_view spokenName;         // the box's name for screen readers, or "" (SpokenName)
  std::string_view spokenDescription;  // what the name and the group's name leave unsaid, or ""
};

// One row per result box, in the order the calculation writes the results.
std::span<const ResultWords> Form1ResultWords();

// The words of the result called name, or nullptr.
const ResultWords* FindResultWords(std::string_view name);

// The unit shown beside the result's box ("Kg", "cm ²"), or "".
std::string_view ResultUnit(const ResultWords& words);

// The box's name for screen readers: its spoken name where the table writes
// one, else the label of its row (of its group, where it has no row) and its
// unit, spelled out (spoken_words.h):
//   edtresul9 -> "Cascalho para 7 centímetros de fundo, quilogramas"
std::string SpokenName(const ResultWords& words);

}  // namespace lagoral::layout
