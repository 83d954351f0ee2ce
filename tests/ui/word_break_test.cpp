// Breaking label text at word boundaries, measured here at one unit per character.

#include "lagoral/ui/word_break.h"

#include <gtest/gtest.h>

namespace lagoral::ui {
namespace {

TEST(BreakIntoLines, BreaksBeforeTheWordThatWouldPassTheEdge) {
  const struct {
    const char* text;
    int width;
    QStringList lines;
  } cases[] = {
      {"Vol. Real", 9, {"Vol. Real"}},
      {"Vol. Real", 8, {"Vol.", "Real"}},
      {"Vol. Real", 4, {"Vol.", "Real"}},
      {"  Tartarugas :", 14, {"  Tartarugas :"}},  // leading spaces stay
      {"  Tartarugas :", 12, {"  Tartarugas", ":"}},
      {"em cm. ", 6, {"em cm. "}},  // trailing spaces never break
      {"Estimativa para  povoamento", 16, {"Estimativa para", "povoamento"}},
      {"Superfície", 3, {"Superfície"}},  // a long word stays whole
      {"a b c d", 3, {"a b", "c d"}},
      {"", 10, {""}},
  };
  const auto oneUnitPerChar = [](const QString& s) { return static_cast<int>(s.size()); };
  for (const auto& c : cases) {
    EXPECT_EQ(BreakIntoLines(QString::fromUtf8(c.text), c.width, oneUnitPerChar), c.lines)
        << c.text << " in " << c.width;
  }
}

}  // namespace
}  // namespace lagoral::ui
