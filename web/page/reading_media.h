#pragma once
// Where the page shows the window's content as a column to read rather than
// the window at its places: on a screen narrower than the window, and on a
// touch screen up to a large tablet's, where the window's 21-pixel boxes and
// 11-pixel text are too small to tap and read at any width. A touch laptop
// driven by its trackpad (a fine pointer) keeps the window.

#include <string>

#include "lagoral/layout/form1_properties.h"

namespace lagoral::web {

inline constexpr int kLargestTabletWidth = 1366;

inline std::string ReadingMedia() {
  return "(max-width: " + std::to_string(layout::kForm1.outer.width - 1) +
         ".98px), (pointer: coarse) and (max-width: " + std::to_string(kLargestTabletWidth) + "px)";
}

}  // namespace lagoral::web
