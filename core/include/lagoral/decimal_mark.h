#pragma once
// The one decimal-separator character that both number conversions use.

namespace lagoral {

// Whether c can separate a number's fraction: a printable ASCII character that
// means nothing else in a number, so not a digit, a sign, "E" or "e", nor a
// blank. Every source of the separator (regional settings, a program's
// option, a page's) keeps to it.
//   ',' '.' '\'' -> yes;  '5' '-' 'e' ' ' U'٫' -> no
bool UsableDecimalMark(char32_t c);

// Read by ParseNumber and FormatNumber at each call; "." until loaded.
extern char DecimalMark;

// Sets DecimalMark from the regional settings (system_locale.h): the system
// default locale on Linux, the user's settings on Windows; "." when they give
// no single-character separator. Never fails.
void LoadDecimalMark();

}  // namespace lagoral
