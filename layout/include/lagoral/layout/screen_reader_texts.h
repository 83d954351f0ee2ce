#pragma once
// What screen readers say for the controls whose words on the window are not
// fit to be spoken as written: every edit box by its row and its unit in whole
// words ("Volume real, litros"), every panel by what it holds with its notes
// whole in its description, the hidden first stop telling where typing
// starts, labels with abbreviations and symbols spelled out, the pictures by
// what they show, and each cell of the glass table with its length and
// height. Other labels are read by their own words (LabelWords,
// result_words.h), buttons by their caption.

#include <string>
#include <string_view>
#include <vector>

namespace lagoral::layout {

struct ScreenReaderText {
  std::string_view control;  // the control's name in the layout
  std::string name;
  std::string description;  // "" where the name says enough
};

// One entry per control that has a name of its own, in no particular order.
std::vector<ScreenReaderText> Form1ScreenReaderTexts();

}  // namespace lagoral::layout
