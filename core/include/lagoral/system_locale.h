#pragma once
// Where the system default locale is found on this platform, and its decimal
// separator. One implementation per platform (system_locale_<platform>.cpp).

#include <filesystem>
#include <span>
#include <vector>

namespace lagoral {

// The files whose change is a change of the system locale, in order of
// precedence. Empty on platforms that announce changes another way.
std::vector<std::filesystem::path> SystemLocaleFiles();

// The decimal separator of the locale set by the first of files that sets one
// (LC_NUMERIC, else LANG); "." when none does, the locale is unknown, or its
// separator is not exactly one ASCII character.
char DecimalMarkFromLocaleFiles(std::span<const std::filesystem::path> files);

// The separator of the system default locale.
char SystemDecimalMark();

}  // namespace lagoral
