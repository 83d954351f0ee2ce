#pragma once
// What screen readers hear: the window named by the application's title with
// its caption as description, the hidden first stop telling where typing
// starts, every edit box named by its row label and unit in
// the window's own words ("Volume, litros"), the two boxes of a shared row by
// their place in it, the pictures by what they show, the labels as static
// text, the panels as groups named by their heading, and each cell of the
// glass table with its row and column.

namespace lagoral::ui {

class TForm1;

// Gives the window, labels, pictures and panels their accessible roles. Call it
// before the window is built: a screen reader may ask for the window's
// interface as soon as it has a caption, and Qt keeps the first answer.
void InstallScreenReaderInterfaces();

void NameForScreenReaders(TForm1& form);

}  // namespace lagoral::ui
