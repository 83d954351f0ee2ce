# Writes example_tanks.h into OUTPUT_DIR from example_tanks.tsv: the result
# boxes in run order and the texts of the two tanks, as arrays of the C++
# tests. Included by tests/CMakeLists.txt; configuring runs again when the
# data file changes.
function(lagoral_write_example_tanks data header)
  file(STRINGS ${data} lines ENCODING UTF-8 REGEX "^[^#]")
  set(order "")
  set(tank1 "")
  set(tank2 "")
  foreach(line IN LISTS lines)
    string(REPLACE "\t" ";" fields "${line}")
    list(LENGTH fields count)
    if(NOT count EQUAL 3)
      message(FATAL_ERROR "${data}: not BOX<TAB>TEXT<TAB>TEXT: ${line}")
    endif()
    list(GET fields 0 box)
    list(GET fields 1 text1)
    list(GET fields 2 text2)
    string(APPEND order "    \"${box}\",\n")
    string(APPEND tank1 "    \"${text1}\",\n")
    string(APPEND tank2 "    \"${text2}\",\n")
  endforeach()
  set(content "#pragma once
// Written from tests/support/example_tanks.tsv when the build is configured;
// edit that file, not this one.

#include <array>
#include <string_view>

namespace lagoral::test {

// The result boxes in the order the run fills them.
inline constexpr auto kResultOrder = std::to_array<std::string_view>({
${order}});

// The texts of tank 60 × 30 × 40, in that order, with \",\" as the separator.
inline constexpr auto kTank60x30x40 = std::to_array<std::string_view>({
${tank1}});

// The texts of tank 80,5 × 35,2 × 45,7.
inline constexpr auto kTank80x35x45 = std::to_array<std::string_view>({
${tank2}});

}  // namespace lagoral::test
")
  file(CONFIGURE OUTPUT ${header} CONTENT "${content}" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${data})
endfunction()
