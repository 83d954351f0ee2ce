#pragma once
// What screen readers hear: every edit box named by its row label and unit in
// the window's own words ("Volume, litros"), the two boxes of a shared row by
// their place in it, the pictures by what they show, the labels as static
// text, the panels as groups named by their heading, and each cell of the
// glass table with its row and column.

namespace lagoral::ui {

class TForm1;

void NameForScreenReaders(TForm1& form);

}  // namespace lagoral::ui
