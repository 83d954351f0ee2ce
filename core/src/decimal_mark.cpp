/*
 * Holds the mark for number texts, '.' until loaded; digits, signs and E cannot double as marks.
 */
#include "lagoral/decimal_mark.h"

#include "lagoral/system_locale.h"

namespace lagoral {

char DecimalMark = '.';

bool UsableDecimalMark(char32_t c) {
  return c > U' ' && c < 0x7F && !(c >= U'0' && c <= U'9') && c != U'+' && c != U'-' && c != U'E' &&
         c != U'e';
}

void LoadDecimalMark() { DecimalMark = SystemDecimalMark(); }

}  // namespace lagoral
