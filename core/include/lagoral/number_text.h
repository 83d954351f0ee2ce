#pragma once
// Numbers as the keeper reads and writes them: digits 0-9, "-", "E" and the
// single character DecimalMark, nothing else (no grouping, no locale of the C
// library). Texts are UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

#include "lagoral/extended.h"

namespace lagoral {

// The value of text, which may be a negative zero. Raises EConvertError (only)
// when text is not a number or its value overflows. Works silently and leaves
// no fault flag behind; the caller's setting is put back.
Extended ParseNumber(std::string_view text);

// The longest text FormatNumber writes.
inline constexpr std::size_t kMaxNumberTextLength = 23;

// The general format with 15 significant digits, in out; returns the length.
// Accepts every value and raises nothing.
std::size_t FormatNumber(Extended value, char (&out)[kMaxNumberTextLength + 1]);

std::string FormatNumber(Extended value);

}  // namespace lagoral
