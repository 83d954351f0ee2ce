#include "lagoral/layout/spoken_words.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "lagoral/layout/label_words.h"

namespace lagoral::layout {
namespace {

struct Spelling {
  std::string_view shown;      // one or more words, as the window shows them
  std::string_view spoken;     // what screen readers say instead
  std::string_view spokenOne;  // a unit's singular, said after the number 1; "" for other words
};

// The window's abbreviations, units and symbols, and its misspellings. A
// spelling of several words comes before the one it begins with.
constexpr Spelling kSpellings[] = {
    // Units.
    {"cm ²", "centímetros quadrados", "centímetro quadrado"},
    {"cm", "centímetros", "centímetro"},
    {"mm", "milímetros", "milímetro"},
    {"Kg", "quilogramas", "quilograma"},
    {"lit.", "litros", "litro"},
    {"Litros/Hora", "litros por hora", "litro por hora"},
    // Abbreviations and symbols.
    {"Vol.", "Volume", ""},
    {"casc. (rio)", "cascalho de rio", ""},
    {"casc.", "cascalho", ""},
    {"CO2", "gás carbônico", ""},
    {"N°", "Número", ""},
    {"1/3", "um terço", ""},
    {"d'água", "da água", ""},
    // Words the window shows misspelt, said right.
    {"distribuidas", "distribuídas", ""},
    {"excessões", "exceções", ""},
};

constexpr std::string_view kClosingPunctuation = ".,;:!?";

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    const std::size_t end = std::min(text.find(' ', at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// A spelling that the words from `at` on begin with: how many words it
// takes, and the punctuation its last word carries after it ("cm." at the
// end of a sentence).
struct Match {
  const Spelling* spelling;
  std::size_t count;
  std::string_view punctuation;
};

std::optional<Match> SpellingAt(const std::vector<std::string_view>& words, std::size_t at) {
  for (const Spelling& spelling : kSpellings) {
    const std::vector<std::string_view> wanted = Words(spelling.shown);
    if (at + wanted.size() > words.size()) continue;
    std::string_view punctuation;
    bool same = true;
    for (std::size_t k = 0; k < wanted.size() && same; ++k) {
      std::string_view word = words[at + k];
      if (k + 1 == wanted.size() && word != wanted[k]) {
        const std::size_t end = word.find_last_not_of(kClosingPunctuation) + 1;
        punctuation = word.substr(end);
        word = word.substr(0, end);
      }
      same = word == wanted[k];
    }
    if (same) return Match{&spelling, wanted.size(), punctuation};
  }
  return std::nullopt;
}

const Spelling* UnitShownAs(std::string_view shown) {
  for (const Spelling& spelling : kSpellings)
    if (!spelling.spokenOne.empty() && spelling.shown == shown) return &spelling;
  return nullptr;
}

void AppendWord(std::string& out, std::string_view word) {
  if (!out.empty()) out += ' ';
  out += word;
}

// An aside from words[at], which opens it with "(", to the word that closes
// it (or the last word); appends it spoken and returns the word after it.
std::size_t AppendAside(std::string& out, const std::vector<std::string_view>& words,
                        std::size_t at) {
  std::size_t last = at;
  while (last + 1 < words.size() && words[last].find(')') == std::string_view::npos) ++last;
  std::string inner;
  std::string_view after;
  for (std::size_t k = at; k <= last; ++k) {
    std::string_view word = words[k];
    if (k == at) word.remove_prefix(1);
    if (const std::size_t close = word.find(')'); close != std::string_view::npos) {
      after = word.substr(close + 1);
      word = word.substr(0, close);
    }
    AppendWord(inner, word);
  }
  if (const Spelling* unit = UnitShownAs(inner)) {
    AppendWord(out, "em");
    AppendWord(out, unit->spoken);
  } else {
    if (!out.empty()) out += ',';
    AppendWord(out, SpokenWords(inner));
  }
  out += after;
  return last + 1;
}

}  // namespace

std::string SpokenWords(std::string_view shown) {
  const std::vector<std::string_view> words = Words(LabelWords(shown));
  std::string out;
  for (std::size_t at = 0; at < words.size();) {
    if (const std::optional<Match> match = SpellingAt(words, at)) {
      const Spelling& spelling = *match->spelling;
      const bool one = !spelling.spokenOne.empty() && at > 0 && words[at - 1] == "1";
      AppendWord(out, one ? spelling.spokenOne : spelling.spoken);
      out += match->punctuation;
      at += match->count;
    } else if (words[at].starts_with('(')) {
      at = AppendAside(out, words, at);
    } else {
      AppendWord(out, words[at]);
      ++at;
    }
  }
  return out;
}

}  // namespace lagoral::layout
