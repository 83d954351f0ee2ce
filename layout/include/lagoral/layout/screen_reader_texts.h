#pragma once
// What screen readers say for the controls whose words on the window are not
// fit to be spoken as written: every edit box by its row and its unit in whole
// words ("Volume Real, litros"), every panel by what it holds with its notes
// whole in its description, the hidden first stop telling where typing
// starts, labels with abbreviations and symbols spelled out (spoken_words.h),
// the pictures by what they show, and each cell of the glass table with its
// length and height. Other labels are read by their own words (LabelWords,
// result_words.h), buttons by their caption.

#include <string>
#include <string_view>
#include <vector>

namespace lagoral::layout {

struct ScreenReaderText {
  std::string_view control;  // the control's name in the layout
  std::string name;
  std::string description;  // "" where the name, and its group's, say enough
  // The labels whose every word the name and the description say between
  // them, with the group's name where there is no description.
  std::vector<std::string_view> speaksFor;
};

// One entry per control that has a name of its own, in no particular order,
// with no description that repeats its group's name (RepeatsGroupName).
std::vector<ScreenReaderText> Form1ScreenReaderTexts();

// What a label of the glass table says where the table's own structure tells
// its length and height (a front end with table semantics, the web page): a
// column heading "Comprimento 50 centímetros", a row heading "Altura 30
// centímetros", a thickness "6 milímetros"; "" for any other label. Without
// table semantics a thickness says all three (Form1ScreenReaderTexts).
std::string GlassTableCellWords(std::string_view label);

// Screen readers say the name of a group (a panel) on entering it, just
// before the name of the control entered: a control's description that only
// repeats it, letter case aside, is left out.
//   ("Capacidade do filtro", "Capacidade do Filtro") -> true
//   ("", "Capacidade do Filtro")                     -> false
bool RepeatsGroupName(std::string_view description, std::string_view groupName);

}  // namespace lagoral::layout
