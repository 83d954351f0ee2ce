#pragma once
// Text from the command line, made safe to write to a terminal.

#include <string>
#include <string_view>

namespace lagoral::cli {

// The text with every control character (C0, DEL, C1) and every byte that is
// not part of valid UTF-8 written as visible \xNN escapes, one per byte, so an
// argument cannot move the cursor, retitle the terminal or ring its bell.
// Printable text, other UTF-8 letters included, stays as it is.
std::string VisibleText(std::string_view text);

}  // namespace lagoral::cli
