#pragma once
// What screen readers hear: the window named by the application's title with
// its caption as description, the hidden first stop telling where typing
// starts, every edit box named by its row and its unit in whole words
// ("Superfície, centímetros quadrados"), the panels as groups named by what
// they hold, the pictures by what they show, the labels as static text with
// abbreviations and symbols spelled out, and each cell of the glass table
// with its length and height.

namespace lagoral::ui {

class TForm1;

// Gives the window, labels, pictures and panels their accessible roles. Call it
// before the window is built: a screen reader may ask for the window's
// interface as soon as it has a caption, and Qt keeps the first answer.
void InstallScreenReaderInterfaces();

void NameForScreenReaders(TForm1& form);

}  // namespace lagoral::ui
