#pragma once
// Two tanks whose 28 result texts are known, in run order, written with "," as
// the separator (WithMark-style replacement gives the "." texts), and that order.

#include <array>
#include <string_view>

namespace lagoral::test {

// The result boxes in the order the run fills them (there is no box 18).
inline constexpr std::array<std::string_view, 28> kResultOrder = {
    "edtresul1",  "edtresul2",  "edtresul3",  "edtresul4",  "edtresul5",  "edtresul6",
    "edtresul7",  "edtresul8",  "edtresul9",  "edtresul10", "edtresul11", "edtresul12",
    "edtresul13", "edtresul14", "edtresul15", "edtresul16", "edtresul17", "edtresul19",
    "edtresul20", "edtresul21", "edtresul22", "edtresul23", "edtresul26", "edtresul27",
    "edtresul25", "edtresul24", "edtresul29", "edtresul28",
};

// Tank 60 × 30 × 40: every dimension is stored exactly.
// clang-format off
inline constexpr std::array<std::string_view, 28> kTank60x30x40 = {
    "72",   "1800", "72",   "60",   "360",  "720",  "36",   "72",   "21,6",
    "7,2",  "21,6", "21,6", "43,2", "64,8", "14,4", "7,2",  "61,2", "1,08",
    "1,44", "7,2",  "36",   "600",  "34,6410161513775", "17,3205080756888",
    "72",   "2,25", "1",    "0,4",
};
// clang-format on

// Tank 80,5 × 35,2 × 45,7: 35,2 and 45,7 are stored to 40 bits, which shows.
// clang-format off
inline constexpr std::array<std::string_view, 28> kTank80x35x45 = {
    "129,495520000076", "2833,60000000094", "129,495520000076", "94,4533333333646",
    "647,477600000379", "1294,95520000076", "64,7477600000379", "129,495520000076",
    "38,8486560000227", "12,9495520000076", "38,8486560000227", "38,8486560000227",
    "77,6973120000455", "116,545968000068", "25,8991040000152", "12,9495520000076",
    "110,071192000064", "1,94243280000114", "2,58991040000152", "12,9495520000076",
    "56,6720000000187", "944,533333333646", "46,4766966697649", "20,3227294754815",
    "129,495520000076", "3,54200000000117", "1,57422222222274", "0,629688888889097",
};
// clang-format on

}  // namespace lagoral::test
