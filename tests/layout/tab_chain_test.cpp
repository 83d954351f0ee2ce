// The order Tab visits: the window's own, against the list of stops written
// out by hand, and the rule on a small table where each part of it shows.

#include "lagoral/layout/tab_chain.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "lagoral/layout/form1_controls.h"
#include "tab_order.h"

namespace lagoral::layout {
namespace {

std::vector<std::string_view> Names(const std::vector<const ControlRow*>& chain) {
  std::vector<std::string_view> names;
  for (const ControlRow* row : chain) names.push_back(row->name);
  return names;
}

TEST(TabChain, VisitsTheWindowInItsOrder) {
  const std::vector<std::string_view> expected(std::begin(test::kTabOrder),
                                               std::end(test::kTabOrder));
  EXPECT_EQ(Names(TabChain(kForm1Controls, kForm1.name)), expected);
}

// A panel's stops come in the panel's place, by the children's own tab order
// (table order where two are equal); labels and pictures are not stops.
TEST(TabChain, IsDepthFirstByTabOrder) {
  const ControlRow rows[] = {
      Panel("P", "F", {0, 0, 100, 100}, TabOrder{1}),
      Edit("p2", "P", {0, 0, 10, 10}, Colour::clDefault, TabOrder{2}),
      Label("label", "P", {0, 0, 10, 10}, "words"),
      Edit("p0", "P", {0, 0, 10, 10}, Colour::clDefault, TabOrder{0}),
      Button("first", "F", {0, 0, 10, 10}, "first", TabOrder{0}),
      Image("picture", "F", {0, 0, 10, 10}, "plants"),
      Button("last", "F", {0, 0, 10, 10}, "last", TabOrder{2}),
      Edit("tied", "F", {0, 0, 10, 10}, Colour::clDefault, TabOrder{2}),
  };
  const std::vector<std::string_view> expected{"first", "p0", "p2", "last", "tied"};
  EXPECT_EQ(Names(TabChain(rows, "F")), expected);
  EXPECT_TRUE(TabChain(rows, "nowhere").empty());
}

// A table that puts a panel inside itself ends the walk instead of looping.
TEST(TabChain, EndsOnAPanelInsideItself) {
  const ControlRow rows[] = {Panel("P", "P", {0, 0, 10, 10}, TabOrder{0})};
  EXPECT_TRUE(TabChain(rows, "P").empty());
}

}  // namespace
}  // namespace lagoral::layout
