// The layout table as a front end reads it: every control once, inside its
// parent, apart from its siblings, each windowed one with its own tab order,
// and named for screen readers. The rules read from it have tests of their
// own beside this one.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lagoral/layout/form1_controls.h"
#include "lagoral/layout/form1_properties.h"
#include "lagoral/layout/glass_table.h"
#include "lagoral/layout/screen_reader_texts.h"

namespace lagoral::layout {
namespace {

bool Overlap(const Place& a, const Place& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

TEST(Layout, HoldsEveryControlOnceAfterItsParent) {
  std::map<ControlKind, int> kinds;
  std::set<std::string_view> created{kForm1.name};
  for (const ControlRow& row : kForm1Controls) {
    ++kinds[row.kind];
    EXPECT_TRUE(created.contains(row.parent)) << row.name << " before its parent " << row.parent;
    EXPECT_TRUE(row.parent == kForm1.name || FindControl(row.parent)->kind == ControlKind::Panel)
        << row.name;
    EXPECT_TRUE(created.insert(row.name).second) << row.name << " twice";
  }
  EXPECT_EQ(kinds[ControlKind::Panel], 19);
  EXPECT_EQ(kinds[ControlKind::Label], 131);
  EXPECT_EQ(kinds[ControlKind::Edit], 31);
  EXPECT_EQ(kinds[ControlKind::Button], 3);
  EXPECT_EQ(kinds[ControlKind::Image], 2);
}

// Inside its parent, and apart from its siblings: only Button1 lies under
// Panel2, which hides it.
TEST(Layout, ControlsLieInsideTheirParentsApartFromEachOther) {
  const Place client{0, 0, kForm1.outer.width, kForm1.outer.height};
  for (const ControlRow& row : kForm1Controls) {
    const Place& p = row.place;
    const Place parent = row.parent == kForm1.name ? client : FindControl(row.parent)->place;
    EXPECT_TRUE(p.left >= 0 && p.top >= 0 && p.left + p.width <= parent.width &&
                p.top + p.height <= parent.height)
        << row.name;
    for (const ControlRow& other : kForm1Controls) {
      if (&other == &row || other.parent != row.parent || !Overlap(p, other.place)) continue;
      const std::set<std::string_view> pair{row.name, other.name};
      EXPECT_EQ(pair, (std::set<std::string_view>{"Button1", "Panel2"}));
    }
  }
}

TEST(Layout, TabOrdersAreDistinctAmongSiblings) {
  std::set<std::pair<std::string_view, int>> taken;
  for (const ControlRow& row : kForm1Controls) {
    const bool windowed = row.kind != ControlKind::Label && row.kind != ControlKind::Image;
    EXPECT_EQ(IsWindowed(row), windowed) << row.name;
    if (IsWindowed(row)) {
      EXPECT_TRUE(taken.emplace(row.parent, row.tabOrder).second) << row.name << ": order taken";
    }
  }
}

TEST(Layout, OnlyCalcularAndLimparCarryCommands) {
  for (const ControlRow& row : kForm1Controls) {
    const Command expected = row.name == "btncalc"     ? Command::Calcular
                             : row.name == "btnlimpar" ? Command::Limpar
                                                       : Command::None;
    EXPECT_EQ(row.command, expected) << row.name;
  }
}

// Each number of the glass table is a label of Panel3 whose text is that number.
TEST(Layout, GlassTableNumbersAreLabelsOfItsPanel) {
  std::map<std::string_view, int> numbers;
  for (const GlassTableColumn& column : kGlassTable.columns)
    numbers[column.heading] = column.lengthCm;
  for (std::size_t r = 0; r < kGlassTable.rows.size(); ++r) {
    numbers[kGlassTable.rows[r].heading] = kGlassTable.rows[r].heightCm;
    for (std::size_t c = 0; c < kGlassTable.columns.size(); ++c)
      numbers[kGlassTable.cells[r][c]] = kGlassTable.thicknessMm[r][c];
  }
  ASSERT_EQ(numbers.size(), 6u + 5u + 30u);
  for (const auto& [name, number] : numbers) {
    const ControlRow* label = FindControl(name);
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->kind, ControlKind::Label) << name;
    EXPECT_EQ(label->parent, kGlassTable.panel) << name;
    EXPECT_EQ(label->text, std::to_string(number)) << name;
  }
}

TEST(Layout, ScreenReaderTextsNameEveryEditBoxAndGlassCellApart) {
  std::map<std::string_view, std::string> spoken;
  for (const ScreenReaderText& text : Form1ScreenReaderTexts()) {
    ASSERT_NE(FindControl(text.control), nullptr) << text.control;
    EXPECT_FALSE(text.name.empty()) << text.control;
    EXPECT_TRUE(spoken.emplace(text.control, text.name + "|" + text.description).second)
        << text.control << " twice";
  }
  std::set<std::string> boxes;
  for (const ControlRow& row : kForm1Controls) {
    if (row.kind != ControlKind::Edit) continue;
    ASSERT_TRUE(spoken.contains(row.name)) << row.name;
    EXPECT_TRUE(boxes.insert(spoken[row.name]).second) << row.name << ": " << spoken[row.name];
  }
  for (const auto& row : kGlassTable.cells) {
    for (std::string_view cell : row) EXPECT_TRUE(spoken.contains(cell)) << cell;
  }
  EXPECT_EQ(spoken["Label69"], "Comprimento 100 centímetros, Altura 30 centímetros: 8 milímetros|");
}

// Screen readers say a group's name on entering it, right before the
// control's: a description that says it again is left out.
TEST(Layout, DescriptionsThatRepeatTheGroupsNameAreLeftOut) {
  const struct {
    std::string_view description, group;
    bool repeats;
  } cases[] = {
      {"Capacidade do filtro", "Capacidade do Filtro", true},
      {"ÁGUA DOCE", "água doce", true},
      {"Tipos de cascalho", "Tipos de cascalhos em quilogramas", false},
      {"", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RepeatsGroupName(c.description, c.group), c.repeats) << c.description;
}

// The numbers written in a text: "60", "1.0".
std::vector<std::string> Numbers(std::string_view text) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::vector<std::string> numbers;
  for (std::size_t i = 0; i < text.size();) {
    if (!digit(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() &&
           (digit(text[end]) || ((text[end] == '.' || text[end] == ',') && end + 1 < text.size() &&
                                 digit(text[end + 1]))))
      ++end;
    numbers.emplace_back(text.substr(i, end - i));
    i = end;
  }
  return numbers;
}

// What the keeper sees of a control: a label's or button's text (a glass
// cell's with its row's and column's headings), the labels of a panel, or of
// the panel a box lies in.
std::string Seen(const ControlRow& row) {
  std::string seen(row.text);
  for (std::size_t r = 0; r < kGlassTable.rows.size(); ++r) {
    for (std::size_t c = 0; c < kGlassTable.columns.size(); ++c) {
      if (kGlassTable.cells[r][c] != row.name) continue;
      seen += '\n' + std::string(FindControl(kGlassTable.rows[r].heading)->text);
      seen += '\n' + std::string(FindControl(kGlassTable.columns[c].heading)->text);
    }
  }
  const std::string_view panel = row.kind == ControlKind::Panel  ? row.name
                                 : row.kind == ControlKind::Edit ? row.parent
                                                                 : std::string_view();
  for (const ControlRow& other : kForm1Controls) {
    if (!panel.empty() && other.parent == panel && other.kind == ControlKind::Label)
      seen += '\n' + std::string(other.text);
  }
  return seen;
}

// Sighted and blind keepers are told the same figures: every number the
// screen readers speak for a control is one the keeper sees.
TEST(Layout, ScreenReaderTextsGiveOnlyNumbersShown) {
  for (const ScreenReaderText& text : Form1ScreenReaderTexts()) {
    const ControlRow* row = FindControl(text.control);
    ASSERT_NE(row, nullptr) << text.control;
    const std::vector<std::string> shown = Numbers(Seen(*row));
    for (const std::string& number : Numbers(text.name + " / " + text.description)) {
      EXPECT_NE(std::find(shown.begin(), shown.end(), number), shown.end())
          << text.control << " says " << number << ": " << text.name << " / " << text.description;
    }
  }
}

}  // namespace
}  // namespace lagoral::layout
