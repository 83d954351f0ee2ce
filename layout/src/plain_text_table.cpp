#include "lagoral/layout/plain_text_table.h"

#include "lagoral/layout/screen_reader_texts.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "lagoral/layout/form1_controls.h"
#include "lagoral/layout/tab_chain.h"

namespace lagoral::layout {
namespace {

// Columns, in a fixed-width face: a row's words start after kIndent and
// wrap at kWordsColumns (their later lines two columns further in); the
// figure ends kFigureColumns after them, the unit follows it. 16 digits
// (15 and a decimal mark) and a sign fit.
constexpr std::size_t kIndent = 2;
constexpr std::size_t kWordsColumns = 34;
constexpr std::size_t kFigureColumns = 18;
// An explanation's lines, under its row; its rule wraps at kExplanationWidth.
constexpr std::size_t kExplanationIndent = 4;
constexpr std::size_t kExplanationWidth = 76;

// The group whose label is a prompt ("Digite as dimensões do seu Aquário :")
// is named as screen readers name its panel, which says what it holds.
constexpr std::string_view kPromptGroups[] = {"Label1"};

std::string PanelSpokenName(std::string_view label) {
  const std::string_view panel = FindControl(label)->parent;
  for (const ScreenReaderText& text : Form1ScreenReaderTexts())
    if (text.control == panel) return text.name;
  return std::string(LabelWords(FindControl(label)->text));
}

// Display width of UTF-8 text: one column per character.
std::size_t Columns(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string_view ShownWords(std::string_view label) {
  return label.empty() ? std::string_view{} : LabelWords(FindControl(label)->text);
}

// text in lines of at most width columns, broken at blanks; a word longer
// than width has a line of its own.
std::vector<std::string> Wrapped(std::string_view text, std::size_t firstWidth,
                                 std::size_t laterWidth) {
  std::vector<std::string> lines{""};
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    text = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
    if (word.empty()) continue;
    const std::size_t width = lines.size() == 1 ? firstWidth : laterWidth;
    std::string& line = lines.back();
    if (line.empty()) {
      line = word;
    } else if (Columns(line) + 1 + Columns(word) <= width) {
      line.append(" ").append(word);
    } else {
      lines.emplace_back(word);
    }
  }
  return lines;
}

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// text after label, its later lines under the first.
std::string Labelled(std::string_view label, const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out.append(Blanks(kExplanationIndent))
        .append(i == 0 ? std::string(label) : Blanks(Columns(label)))
        .append(lines[i])
        .append("\n");
  }
  return out;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The result boxes in the order the screen shows them (the window's Tab
// order): edtresul1, edtresul2, edtresul17 (Vol. Real), edtresul3, ...
const std::vector<std::string_view>& ResultsOnTheScreen() {
  static const std::vector<std::string_view> order = [] {
    std::vector<std::string_view> names;
    for (const ControlRow* stop : TabChain(kForm1Controls, kForm1.name))
      if (FindResultWords(stop->name) != nullptr) names.push_back(stop->name);
    return names;
  }();
  return order;
}

// A name that is none of the result boxes: written as it came.
std::string UnknownRow(std::string_view name, std::string_view text) {
  return std::string(name).append(" ").append(text).append("\n");
}

}  // namespace

PlainTextTable::PlainTextTable(std::string_view length, std::string_view width,
                               std::string_view height, PlainTextForm form)
    : form_(form), held_(ResultsOnTheScreen().size()) {
  if (form_ == PlainTextForm::Lines) {
    tank_ = Title(length, width, height) + "\n";
    return;
  }
  tank_.append("Aquário: ")
      .append(Trimmed(length))
      .append(" × ")
      .append(Trimmed(width))
      .append(" × ")
      .append(Trimmed(height))
      .append(" cm (comprimento × largura × altura)\n");
}

std::string PlainTextTable::Title(std::string_view length, std::string_view width,
                                  std::string_view height) {
  std::string title("Aquário ");
  title.append(Trimmed(length))
      .append(" × ")
      .append(Trimmed(width))
      .append(" × ")
      .append(Trimmed(height))
      .append(" cm");
  return title;
}

std::string PlainTextTable::Row(const ResultWords* after, const ResultWords& words,
                                std::string_view text) const {
  std::string out;
  const bool opensGroup =
      after == nullptr || after->section != words.section || after->group != words.group;
  const std::string_view unit = ResultUnit(words);
  if (form_ == PlainTextForm::Lines) {
    std::string row = RowWords(words);
    if (opensGroup) {
      out.append("\n");
      if (row.empty()) {
        row = GroupHeading(words);
      } else {
        out.append(GroupHeading(words)).append("\n");
      }
    }
    out.append(row).append(": ").append(text);
    if (!unit.empty()) out.append(" ").append(unit);
    return out.append("\n");
  }

  if (opensGroup) out.append("\n").append(GroupHeading(words)).append("\n");
  std::vector<std::string> lines = Wrapped(RowWords(words), kWordsColumns, kWordsColumns - kIndent);
  // The figure goes on the words' last line, or under them when a word
  // alone is wider than the column.
  if (Columns(lines.back()) > (lines.size() == 1 ? kWordsColumns : kWordsColumns - kIndent))
    lines.emplace_back();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t indent = i == 0 ? kIndent : 2 * kIndent;
    out.append(Blanks(indent)).append(lines[i]);
    if (i + 1 < lines.size()) {
      out.append("\n");
      continue;
    }
    // At least kFigureColumns from the end of the words to the figure's.
    const std::size_t room = kIndent + kWordsColumns + kFigureColumns - indent - Columns(lines[i]);
    out.append(Blanks(room > text.size() ? room - text.size() : 1)).append(text);
    if (!unit.empty()) out.append(" ").append(unit);
    out.append("\n");
  }
  return out;
}

std::string PlainTextTable::LetOut(std::size_t at) {
  std::string out;
  if (!tank_.empty()) out.swap(tank_);
  const ResultWords& words = *FindResultWords(ResultsOnTheScreen()[at]);
  out.append(Row(group_, words, held_[at].text)).append(held_[at].below);
  group_ = &words;
  held_[at] = {};
  return out;
}

std::string PlainTextTable::Result(std::string_view name, std::string_view text,
                                   std::string_view below) {
  const std::vector<std::string_view>& screen = ResultsOnTheScreen();
  const auto place = std::find(screen.begin(), screen.end(), name);
  if (place == screen.end()) {
    std::string out;
    if (!tank_.empty()) out.swap(tank_);
    return out.append(UnknownRow(name, text)).append(below);
  }
  const std::size_t at = static_cast<std::size_t>(place - screen.begin());
  held_[at] = {true, std::string(text), std::string(below)};
  std::string out;
  while (next_ < held_.size() && held_[next_].written) out.append(LetOut(next_++));
  return out;
}

std::string PlainTextTable::Rest() {
  std::string out;
  for (; next_ < held_.size(); ++next_)
    if (held_[next_].written) out.append(LetOut(next_));
  return out;
}

std::string PlainTextTable::RowOpeningItsGroup(std::string_view name, std::string_view text) const {
  const ResultWords* words = FindResultWords(name);
  return words ? Row(nullptr, *words, text) : UnknownRow(name, text);
}

std::string PlainTextTable::Explanation(std::string_view rule, std::string_view formula,
                                        const std::vector<std::string>& steps,
                                        std::string_view whole) {
  std::string out;
  const ExplanationWords& words = kExplanationWords;
  const std::size_t width = kExplanationWidth - kExplanationIndent - Columns(words.rule);
  out.append(Labelled(words.rule, Wrapped(rule, width, width)));
  out.append(Labelled(words.formula, {std::string(formula)}));
  out.append(Labelled(words.steps, steps));
  if (!whole.empty())
    out.append(Labelled(words.whole, {std::string(whole).append(words.wholeAfter)}));
  return out;
}

std::string GroupHeading(const ResultWords& words) {
  std::string heading;
  if (!words.section.empty()) heading.append(ShownWords(words.section)).append(" › ");
  if (std::find(std::begin(kPromptGroups), std::end(kPromptGroups), words.group) !=
      std::end(kPromptGroups))
    return heading.append(PanelSpokenName(words.group));
  return heading.append(ShownWords(words.group));
}

std::string RowWords(const ResultWords& words) {
  std::string row(ShownWords(words.row));
  if (!words.part.empty()) {
    if (row.empty()) return std::string(words.part);
    row.append(" (").append(words.part).append(")");
  }
  return row;
}

}  // namespace lagoral::layout
