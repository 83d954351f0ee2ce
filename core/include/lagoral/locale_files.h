#pragma once
// Where Linux keeps the system default locale: files of KEY=VALUE lines. Their
// change is the settings notice there.

#include <filesystem>
#include <span>
#include <vector>

namespace lagoral {

// The files whose change is a change of the system locale, in order of
// precedence.
std::vector<std::filesystem::path> SystemLocaleFiles();

// The decimal separator of the locale set by the first of files that sets one
// (LC_NUMERIC, else LANG); "." when none does, the locale is unknown, or its
// separator is not exactly one ASCII character.
char DecimalMarkFromLocaleFiles(std::span<const std::filesystem::path> files);

}  // namespace lagoral
