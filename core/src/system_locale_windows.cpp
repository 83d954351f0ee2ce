// The decimal separator on Windows: the user's regional settings, which the
// user changes in the Control Panel while programs run (the system locale
// cannot change without a restart).

#include <windows.h>

#include "lagoral/decimal_mark.h"
#include "lagoral/system_locale.h"

namespace lagoral {

char SystemDecimalMark() {
  // Two characters: the separator and its terminator. A longer separator does
  // not fit, the call fails and "." is used.
  wchar_t separator[2] = {};
  // A separator the user chose is kept here. GetLocaleInfoEx returns it too,
  // but Wine keeps the first answer for the life of the process, so a change
  // announced by WM_SETTINGCHANGE would never be seen there.
  DWORD size = sizeof separator;
  const LSTATUS chosen = ::RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International",
                                        L"sDecimal", RRF_RT_REG_SZ, nullptr, separator, &size);
  // The regional settings accept almost any text, a digit or a sign included.
  if (chosen == ERROR_SUCCESS)
    return UsableDecimalMark(separator[0]) ? static_cast<char>(separator[0]) : '.';
  if (chosen != ERROR_FILE_NOT_FOUND) return '.';  // longer than one character, or unreadable
  if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 2) > 0 &&
      UsableDecimalMark(separator[0]))
    return static_cast<char>(separator[0]);
  return '.';
}

}  // namespace lagoral
