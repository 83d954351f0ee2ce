#pragma once
// The one decimal-separator character that both number conversions use.

namespace lagoral {

// Read by ParseNumber and FormatNumber at each call; "." until loaded.
extern char DecimalMark;

// Sets DecimalMark from the system default locale (not the user's); "." when
// the system gives no single-character separator. Never fails.
void LoadDecimalMark();

}  // namespace lagoral
