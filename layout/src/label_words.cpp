/*
 * Trims a label's text without copying: the result views the caller's characters.
 */
#include "lagoral/layout/label_words.h"

namespace lagoral::layout {

std::string_view LabelWords(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  // Needs the leading blanks gone first: " * Nota :" becomes "Nota".
  if (text.starts_with("* ")) text.remove_prefix(2);
  while (!text.empty() && (blank(text.back()) || text.back() == ':')) text.remove_suffix(1);
  return text;
}

}  // namespace lagoral::layout
