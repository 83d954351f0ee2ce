// The window read on a narrow screen: every control in exactly one place,
// the boxes in the Tab order, each result with the words of its line.

#include "lagoral/layout/reading_order.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lagoral/layout/form1_controls.h"
#include "tab_order.h"

namespace lagoral::layout {
namespace {

std::string_view Name(const ControlRow* row) { return row ? row->name : std::string_view{}; }

// Every child of every panel is read once: as the heading, in a row, as a
// note, or said by the rows; and every panel of the window is read.
TEST(ReadingOrder, EveryControlOnce) {
  std::map<std::string_view, int> seen;
  const ReadingOrder order = Form1ReadingOrder();
  for (const ControlRow* picture : order.pictures) ++seen[picture->name];
  for (const ReadingPanel& panel : order.panels) {
    ++seen[panel.panel->name];
    if (panel.heading) ++seen[panel.heading->name];
    for (const ReadingRow& row : panel.rows) {
      ++seen[row.control->name];
      if (row.words) ++seen[row.words->name];
      if (row.unit) ++seen[row.unit->name];
    }
    for (const ControlRow* note : panel.notes) ++seen[note->name];
    for (const ControlRow* label : panel.saidByTheRows) ++seen[label->name];
  }
  for (const ControlRow& row : kForm1Controls) {
    // Button1 is the window's own child, not a panel's.
    if (row.parent == "Form1" && row.kind != ControlKind::Panel) continue;
    EXPECT_EQ(seen[row.name], 1) << row.name;
  }
}

// Focus walks down the reading: the rows' boxes and buttons in the Tab order.
TEST(ReadingOrder, RowsFollowTheTabOrder) {
  std::vector<std::string_view> rows;
  for (const ReadingPanel& panel : Form1ReadingOrder().panels)
    for (const ReadingRow& row : panel.rows) rows.push_back(row.control->name);
  const std::vector<std::string_view> tabOrder(test::kTabOrder.begin() + 1, test::kTabOrder.end());
  EXPECT_EQ(rows, tabOrder);
}

// The figures first: the glass table and the notes after the last result.
TEST(ReadingOrder, ReferenceContentAfterTheResults) {
  std::vector<std::string_view> panels;
  for (const ReadingPanel& panel : Form1ReadingOrder().panels) panels.push_back(panel.panel->name);
  const std::vector<std::string_view> expected{
      "Panel1",  "Panel2",  "Panel4",  "Panel5",  "Panel6",  "Panel7",  "Panel8",
      "Panel10", "Panel11", "Panel9",  "Panel14", "Panel15", "Panel16", "Panel17",
      "Panel18", "Panel3",  "Panel12", "Panel13", "Panel19"};
  EXPECT_EQ(panels, expected);
}

TEST(ReadingOrder, EachRowHasTheWordsOfItsLine) {
  std::map<std::string_view, ReadingRow> rows;
  std::map<std::string_view, std::string_view> headings;
  for (const ReadingPanel& panel : Form1ReadingOrder().panels) {
    headings[panel.panel->name] = Name(panel.heading);
    for (const ReadingRow& row : panel.rows) rows.emplace(row.control->name, row);
  }
  const struct {
    std::string_view box, words, wordsText, unit, unitText;
  } cases[] = {
      {"edt1", "Label2", "", "Label5", ""},          // "Comprimento" .. "cm"
      {"edtresul2", "Label9", "", "Label11", ""},    // "Superfície" .. "cm ²"
      {"edtresul17", "Label92", "", "Label93", ""},  // "Vol. Real" .. "lit."
      {"edtresul10", "", "mínimo", "", "litros semanais"},
      {"edtresul11", "", "máximo", "Label39", ""},
      {"edtresul15", "", "de laterita", "", "Kg"},  // the unit is in the heading
      {"edtresul19", "", "", "Label95", ""},        // "gramas"
      {"edtresul21", "Label42", "", "", ""},        // "Limpa-vidro", no unit
      {"edtresul26", "", "comprimento", "", "cm"},  // "Ou" two boxes share
      {"edtresul27", "", "largura", "Label130", ""},
      {"btncalc", "", "", "", ""},
  };
  for (const auto& c : cases) {
    const ReadingRow& row = rows.at(c.box);
    EXPECT_EQ(Name(row.words), c.words) << c.box;
    EXPECT_EQ(row.wordsText, c.wordsText) << c.box;
    EXPECT_EQ(Name(row.unit), c.unit) << c.box;
    EXPECT_EQ(row.unitText, c.unitText) << c.box;
  }
  EXPECT_EQ(headings["Panel1"], "Label1");
  EXPECT_EQ(headings["Panel15"], "Label111");  // the turtle column's heading
  EXPECT_EQ(headings["Panel3"], "Label43");    // "Espessura do Vidro (mm)"
  EXPECT_EQ(headings["Panel12"], "");          // a note only
}

// Joining words are said by the rows; the lines of a note stay a note.
TEST(ReadingOrder, JoiningWordsAndNotes) {
  std::map<std::string_view, const ReadingPanel*> panels;
  const ReadingOrder order = Form1ReadingOrder();
  for (const ReadingPanel& panel : order.panels) panels[panel.panel->name] = &panel;
  const auto names = [](const std::vector<const ControlRow*>& rows) {
    std::vector<std::string_view> out;
    for (const ControlRow* row : rows) out.push_back(row->name);
    return out;
  };
  using Names = std::vector<std::string_view>;
  EXPECT_EQ(names(panels["Panel8"]->saidByTheRows), Names{"Label38"});
  EXPECT_EQ(names(panels["Panel10"]->saidByTheRows), (Names{"Label90", "Label91"}));
  EXPECT_EQ(names(panels["Panel18"]->saidByTheRows), (Names{"Label127", "Label128"}));
  // "* 1/3 do espaço " and "do aquário." one sentence, though the second
  // stands on the box's line.
  EXPECT_EQ(names(panels["Panel18"]->notes), (Names{"Label121", "Label129"}));
  // The turtle after the sentence it stands in; the plants beside the
  // dimensions after everything.
  EXPECT_EQ(names(panels["Panel13"]->notes).back(), "Image2");
  EXPECT_EQ(names(order.pictures), Names{"Image1"});
}

}  // namespace
}  // namespace lagoral::layout
