#pragma once
// The text of the error box, as every front end shows an error of a command
// and lagoral-calc writes it: the error's message followed by one period,
// appended whatever the message ends with.
//   "Floating point overflow"            -> "Floating point overflow."
//   "'' is not a valid floating point value" -> "'' is not a valid floating point value."

#include <string>
#include <string_view>

namespace lagoral::layout {

std::string ErrorBoxText(std::string_view message);

}  // namespace lagoral::layout
