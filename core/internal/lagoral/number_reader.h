#pragma once
// The number reader as the calculation run calls it: inside the core only
// (and its tests).

#include <string_view>

#include "lagoral/extended.h"

namespace lagoral {

namespace detail {
// ParseNumber for code that already runs under the arithmetic environment (the
// calculation run): the same value and errors, without saving, loading and
// restoring the unit's setting and flags, which costs more than the reading.
Extended ParseNumberUnderEnvironment(std::string_view text);
}  // namespace detail

}  // namespace lagoral
