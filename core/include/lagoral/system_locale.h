#pragma once
// The decimal separator of the platform's regional settings. One implementation
// per platform (system_locale_<platform>.cpp); on Linux the settings live in
// files (locale_files.h).

namespace lagoral {

// The separator of the regional settings; "." when they give none, or one that
// is not one usable character (UsableDecimalMark, decimal_mark.h).
char SystemDecimalMark();

}  // namespace lagoral
