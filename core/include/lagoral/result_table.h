#pragma once
// The 28 results in the order the calculation writes them, each named after
// its result box and described in the window's own words: where it stands
// (section, group heading, row label, its part of a row shared by two boxes)
// and its unit. Every front end describes the results from this table.

#include <array>
#include <cstddef>
#include <string_view>

namespace lagoral {

struct ResultDescription {
  std::string_view name;     // the result box, "edtresul1" .. "edtresul29" (no 18)
  std::string_view section;  // "" or the turtle column's heading
  std::string_view group;    // the group heading, as the window shows it
  std::string_view row;      // the row label, or "" where the row has none
  std::string_view part;     // which box of a row of two, or ""
  std::string_view unit;     // the unit beside the box, or ""
};

inline constexpr std::size_t kResultCount = 28;

extern const std::array<ResultDescription, kResultCount> kResults;

// The description of the result box called name, if there is one.
const ResultDescription* FindResult(std::string_view name);

// Strips the trailing " :" and blanks that the window's headings carry, for
// texts built from several of these words.
std::string_view PlainWords(std::string_view text);

}  // namespace lagoral
