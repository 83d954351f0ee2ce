// The decimal separator on Windows: the user's regional settings, which the
// user changes in the Control Panel while programs run (the system locale
// cannot change without a restart).

#include <windows.h>

#include "lagoral/system_locale.h"

namespace lagoral {

namespace {

// A separator must be a character that means nothing else in a number; the
// regional settings accept almost any text, a digit or a sign included.
bool UsableDecimalMark(wchar_t c) {
  return c > L' ' && c < 0x7F && !(c >= L'0' && c <= L'9') && c != L'+' && c != L'-' && c != L'E' &&
         c != L'e';
}

}  // namespace

char SystemDecimalMark() {
  // Two characters: the separator and its terminator. A longer separator does
  // not fit, the call fails and "." is used.
  wchar_t separator[2] = {};
  if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 2) > 0 &&
      UsableDecimalMark(separator[0]))
    return static_cast<char>(separator[0]);
  return '.';
}

}  // namespace lagoral
