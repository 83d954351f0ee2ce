#include "lagoral/decimal_mark.h"

#include "lagoral/system_locale.h"

namespace lagoral {

char DecimalMark = '.';

void LoadDecimalMark() { DecimalMark = SystemDecimalMark(); }

}  // namespace lagoral
