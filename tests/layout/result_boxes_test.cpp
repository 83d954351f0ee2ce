// The result boxes: the calculation's results each have one, in its order;
// "Calcular" reads the three dimensions, and "Limpar" empties every edit box
// of the window once and focuses the length box.

#include "lagoral/layout/result_boxes.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "lagoral/layout/form1_controls.h"
#include "lagoral/result_table.h"

namespace lagoral::layout {
namespace {

std::vector<std::string_view> Names(const std::vector<const ControlRow*>& rows) {
  std::vector<std::string_view> names;
  for (const ControlRow* row : rows) names.push_back(row->name);
  return names;
}

// The calculation and the window are described apart; they must meet here.
TEST(ResultBoxes, OneEditBoxPerResultInTheCalculationsOrder) {
  std::vector<std::string_view> calculation;
  for (const ResultRow& result : kResults) calculation.push_back(result.name);
  EXPECT_EQ(Names(ResultBoxes()), calculation);
  for (const ResultRow& result : kResults) {
    const ControlRow& box = ResultBox(result.name);
    EXPECT_EQ(box.name, result.name);
    EXPECT_EQ(box.kind, ControlKind::Edit) << result.name;
    // Results are shown on the hint and turtle colours, never on the
    // dimensions' aqua, which asks for typing.
    EXPECT_NE(box.colour, Colour::clAqua) << result.name;
  }
}

TEST(ResultBoxes, ANameThatIsNoResultIsAFaultThatNamesIt) {
  for (const std::string_view name : {"edt1", "edtresul18", "Label28", ""}) {
    try {
      ResultBox(name);
      ADD_FAILURE() << "no fault for " << name;
    } catch (const std::invalid_argument& fault) {
      EXPECT_EQ(fault.what(), "no result box named " + std::string(name));
    }
  }
}

TEST(ResultBoxes, LimparEmptiesTheDimensionsThenEveryResult) {
  const std::vector<std::string_view> emptied = Names(BoxesLimparEmpties());
  ASSERT_GE(emptied.size(), 3u);
  EXPECT_EQ(std::vector(emptied.begin(), emptied.begin() + 3),
            (std::vector<std::string_view>{"edt1", "edt2", "edt3"}));
  // The result boxes by their numbers, whatever order the run writes them in.
  std::vector<std::string_view> byNumber;
  for (const char* box :
       {"edtresul1",  "edtresul2",  "edtresul3",  "edtresul4",  "edtresul5",  "edtresul6",
        "edtresul7",  "edtresul8",  "edtresul9",  "edtresul10", "edtresul11", "edtresul12",
        "edtresul13", "edtresul14", "edtresul15", "edtresul16", "edtresul17", "edtresul19",
        "edtresul20", "edtresul21", "edtresul22", "edtresul23", "edtresul24", "edtresul25",
        "edtresul26", "edtresul27", "edtresul28", "edtresul29"})
    byNumber.push_back(box);
  EXPECT_EQ(std::vector(emptied.begin() + 3, emptied.end()), byNumber);
  std::set<std::string_view> editBoxes;
  for (const ControlRow& row : kForm1Controls)
    if (row.kind == ControlKind::Edit) editBoxes.insert(row.name);
  EXPECT_EQ(std::set(emptied.begin(), emptied.end()), editBoxes);
  EXPECT_EQ(emptied.size(), editBoxes.size());
}

TEST(ResultBoxes, CalcularReadsLengthWidthAndHeight) {
  const std::array<const ControlRow*, 3> read = BoxesCalcularReads();
  EXPECT_EQ(Names({read.begin(), read.end()}),
            (std::vector<std::string_view>{"edt1", "edt2", "edt3"}));
}

// The focus needs the box and the panel it lies in to be shown and enabled.
TEST(ResultBoxes, LimparFocusesTheLengthBoxInItsPanel) {
  EXPECT_EQ(BoxLimparFocuses().name, "edt1");
  EXPECT_EQ(Names(FocusNeeds(BoxLimparFocuses())),
            (std::vector<std::string_view>{"edt1", "Panel1"}));
  EXPECT_EQ(Names(FocusNeeds(*FindControl("Button1"))), (std::vector<std::string_view>{"Button1"}));
}

}  // namespace
}  // namespace lagoral::layout
