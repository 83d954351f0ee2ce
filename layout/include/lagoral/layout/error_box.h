#pragma once
// The text of the error box, as every front end shows an error of a command
// and lagoral-calc writes it: the error's message followed by one period,
// appended whatever the message ends with.
//   "Floating point overflow"                -> "Floating point overflow."
//   "'' is not a valid floating point value" -> "'' is not a valid floating point value."

#include <string>
#include <string_view>

namespace lagoral::layout {

// What follows the message; for a front end that joins the two itself (the
// page's script gets it from the page).
inline constexpr std::string_view kErrorBoxEnding = ".";

std::string ErrorBoxText(std::string_view message);

}  // namespace lagoral::layout
