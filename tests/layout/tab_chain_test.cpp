// The order Tab visits: the window's own, against the list of stops written
// out by hand, and the rule on a small table where each part of it shows.

#include "lagoral/layout/tab_chain.h"

#include <gtest/gtest.h>

#include <array>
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

// The stop that holds the focus as the window opens is the first that can
// take it; on Form1 as laid out, the hidden Button1.
TEST(TabChain, FirstStopIsTheFirstThatCanTakeTheFocus) {
  const struct {
    std::vector<bool> can;
    std::size_t first;
  } cases[] = {
      {{true, true, true}, 0},
      {{false, true, true}, 1},
      {{false, false, true}, 2},
      {{false, false, false}, 3},  // none can
      {{}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstTabStop(c.can.size(), [&](std::size_t i) { return c.can[i]; }), c.first)
        << c.can.size() << " stops, first " << c.first;
  }
  EXPECT_EQ(Form1FirstStop().name, test::kTabOrder.front());
}

// Tab goes round the chain, past the stops that cannot take the focus now.
TEST(TabChain, NextStopGoesRoundPastStopsThatCannotTakeTheFocus) {
  const struct {
    std::size_t from;
    bool backwards;
    std::vector<bool> can;
    std::size_t next;
  } cases[] = {
      {0, false, {true, true, true, true}, 1},
      {3, false, {true, true, true, true}, 0},     // round past the last
      {0, true, {true, true, true, true}, 3},      // round past the first
      {3, false, {false, true, true, true}, 1},    // past one that cannot
      {1, true, {false, true, true, false}, 2},    // past two, going round
      {2, false, {false, false, true, false}, 2},  // back to itself
      {4, false, {true, true, true, true}, 0},     // from no stop: the first
      {4, true, {true, true, true, true}, 3},      // backwards: the last
      {4, true, {true, true, false, false}, 1},
      {1, false, {false, false, false, false}, 4},  // none can
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        NextTabStop(c.can.size(), c.from, c.backwards, [&](std::size_t i) { return c.can[i]; }),
        c.next)
        << "from " << c.from << (c.backwards ? " backwards" : "");
  }
  EXPECT_EQ(NextTabStop(0, 0, false, [](std::size_t) { return true; }), 0u);
}

// The window's: Tab after the last result goes back to the hidden first
// stop, and Shift+Tab from there goes to the last result.
TEST(TabChain, WrapsFromTheLastStopToTheFirst) {
  const std::vector<const ControlRow*> chain = TabChain(kForm1Controls, kForm1.name);
  const std::array<TabWrap, 2> wraps = TabWraps(chain);
  EXPECT_EQ(wraps[0].from->name, "edtresul27");
  EXPECT_EQ(wraps[0].to->name, "Button1");
  EXPECT_FALSE(wraps[0].backwards);
  EXPECT_EQ(wraps[1].from->name, "Button1");
  EXPECT_EQ(wraps[1].to->name, "edtresul27");
  EXPECT_TRUE(wraps[1].backwards);
  EXPECT_EQ(TabWraps({})[0].from, nullptr);
}

}  // namespace
}  // namespace lagoral::layout
