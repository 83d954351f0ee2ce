#pragma once
// What to do, in one line under the error box's message where the page is
// read (the message itself stays as the window shows it, in English): by
// the class of the error, as the page's script names it. "%s" stands for
// the decimal mark in use.

#include <array>
#include <string_view>

namespace lagoral::web {

struct ErrorHint {
  std::string_view errorClass;
  std::string_view hint;
};

inline constexpr std::array<ErrorHint, 4> kErrorHints{{
    {"EConvertError",
     "Digite cada medida em centímetros, só com algarismos e a marca decimal: 60 ou 80%s5."},
    {"EOverflow", "Uma medida é grande demais: digite-a em centímetros, como 60 ou 80%s5."},
    {"EZeroDivide", "Nenhuma medida pode ser zero: confira o comprimento, a largura e a altura."},
    {"EInvalidOp", "Nenhuma medida pode ser zero: confira o comprimento, a largura e a altura."},
}};

}  // namespace lagoral::web
