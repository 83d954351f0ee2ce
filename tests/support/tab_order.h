#pragma once
// The stops the Tab key visits, from the hidden Button1 on: the window's
// children by tab order, each panel followed by its own. Every front end and
// the layout data are checked against this one list.

#include <array>
#include <string_view>

namespace lagoral::test {

inline constexpr auto kTabOrder = std::to_array<std::string_view>({
    "Button1",    "edt1",       "edt2",       "edt3",       "btncalc",    "edtresul1",
    "edtresul2",  "btnlimpar",  "edtresul17", "edtresul3",  "edtresul4",  "edtresul5",
    "edtresul6",  "edtresul7",  "edtresul8",  "edtresul9",  "edtresul12", "edtresul13",
    "edtresul14", "edtresul10", "edtresul11", "edtresul15", "edtresul16", "edtresul19",
    "edtresul20", "edtresul21", "edtresul22", "edtresul25", "edtresul24", "edtresul29",
    "edtresul28", "edtresul23", "edtresul26", "edtresul27",
});

}  // namespace lagoral::test
