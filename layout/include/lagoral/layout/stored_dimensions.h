#pragma once
// Why a dimension in the worked steps is not quite what was typed (35,2
// shows as 35,2000000000116): the calculation keeps each dimension in the
// window's six-byte real, as it must, and that format holds most decimal
// fractions only as the nearest binary value. Said once wherever the steps
// are shown: lagoral-calc --explain, the page's rules, the manuals. Its
// lines end where a terminal's or a manual's would; a page joins them.

#include <string_view>

namespace lagoral::layout {

inline constexpr std::string_view kStoredDimensionsNote =
    "Nota: as contas usam cada medida como o Lagoral a guarda, num número binário\n"
    "que guarda exatos os inteiros, mas da maioria das frações decimais só o valor\n"
    "mais próximo. Por isso 35,2 aparece como 35,2000000000116: a diferença é de\n"
    "menos de um milionésimo de milímetro e não muda nada na prática.\n";

inline constexpr std::string_view kStoredDimensionsNoteInEnglish =
    "The steps use each dimension as Lagoral stores it, in a binary number that\n"
    "holds whole numbers exactly but most decimal fractions only as the nearest\n"
    "value: 35.2 shows as 35.2000000000116, less than a millionth of a millimetre\n"
    "off, which changes nothing in practice.\n";

}  // namespace lagoral::layout
