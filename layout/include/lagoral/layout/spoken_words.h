#pragma once
// A label's words as screen readers are to say them: its shown words
// (LabelWords, label_words.h) with the window's abbreviations, units and
// symbols spelled out, and the few words the window misspells said right,
// all from one short table (spoken_words.cpp). Every spoken form that only
// spells a label out is made here from the label's own text, so that the
// label's words are written once, in the layout table.
//
//   "Cascalho para 7 cm de fundo"  -> "Cascalho para 7 centímetros de fundo"
//   "em cm."                       -> "em centímetros."
//   "Pela regra do 1 cm para cada 1 litro (peixes pequenos e médio)"
//     -> "Pela regra do 1 centímetro para cada 1 litro, peixes pequenos e médio"
//   "Tipos de cascalhos (Kg) :"    -> "Tipos de cascalhos em quilogramas"
//   "de casc. (rio) "              -> "de cascalho de rio"
//
// A unit after the number 1 is said in the singular; a unit alone in
// parentheses is read "em <unit>"; any other aside in parentheses follows a
// comma. Words the table does not hold are said as shown.
#include <string>
#include <string_view>

namespace lagoral::layout {

std::string SpokenWords(std::string_view shown);

}  // namespace lagoral::layout
