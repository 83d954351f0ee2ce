#pragma once
// A label's own words, as the window's other texts read them: the result's
// words (result_words.h), the spoken words (spoken_words.h) and the page.

#include <string_view>

namespace lagoral::layout {

// A label's own text as words: without the blanks around it, the note mark
// "* " before it and the " :" after it, which a screen reader would read
// aloud. "Capacidade do Filtro :" -> "Capacidade do Filtro";
// "* Não exagere na distribuição." -> "Não exagere na distribuição.".
std::string_view LabelWords(std::string_view text);

}  // namespace lagoral::layout
