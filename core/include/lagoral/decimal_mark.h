#pragma once
// The one decimal-separator character that both number conversions use.

namespace lagoral {

// Read by ParseNumber and FormatNumber at each call; "." until loaded.
extern char DecimalMark;

// Sets DecimalMark from the regional settings (system_locale.h): the system
// default locale on Linux, the user's settings on Windows; "." when they give
// no single-character separator. Never fails.
void LoadDecimalMark();

}  // namespace lagoral
