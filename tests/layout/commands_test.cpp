// The two commands' steps on a small window of boxes that writes down what
// is done to it: the core's own run for the tanks and the errors a keeper
// meets, a run of the test's own for an error that is not the system's, and
// the list of steps the web page is held to as well
// (tests/support/command_steps.tsv).

#include "lagoral/layout/commands.h"

#include <gtest/gtest.h>

#include <map>
#include <new>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "command_steps.h"
#include "example_tanks.h"
#include "lagoral/arithmetic.h"
#include "lagoral/calculation.h"
#include "lagoral/decimal_mark.h"
#include "scoped_value.h"

namespace lagoral::layout {
namespace {

using Steps = std::vector<std::string>;

// Boxes that hold texts, controls that may be hidden, and the window; every
// change and every notice is a step, in the words of command_steps.tsv:
// "set edt1=60", "focus edt1", "withdraw".
class RecordingWindow final : public CommandWindow {
public:
  std::map<std::string_view, std::string> texts;
  std::set<std::string_view> unusable;  // controls hidden or disabled
  bool active = true, windowUsable = true;
  Steps steps;

  std::string Text(const ControlRow& box) const override {
    const auto found = texts.find(box.name);
    return found == texts.end() ? std::string() : found->second;
  }
  void SetText(const ControlRow& box, std::string_view text) override {
    texts[box.name] = std::string(text);
    steps.push_back("set " + std::string(box.name) + "=" + std::string(text));
  }
  void LeftAsItWas(const ControlRow& box) override {
    steps.push_back("left " + std::string(box.name));
  }
  bool Usable(const ControlRow& control) const override { return !unusable.count(control.name); }
  bool WindowUsable() const override { return windowUsable; }
  bool Active() const override { return active; }
  void Activate() override {
    active = true;
    steps.push_back("activate");
  }
  void Focus(const ControlRow& box) override { steps.push_back("focus " + std::string(box.name)); }
  void Tell(std::string_view notice, NoticeOutcome outcome) override {
    if (notice.empty())
      steps.push_back("withdraw");
    else
      steps.push_back((outcome == NoticeOutcome::Stopped ? "stopped " : "tell ") +
                      std::string(notice));
  }
  void ShowError(std::string_view message) override {
    steps.push_back("error " + std::string(message));
  }

  void Type(std::string_view length, std::string_view width, std::string_view height) {
    texts["edt1"] = std::string(length);
    texts["edt2"] = std::string(width);
    texts["edt3"] = std::string(height);
  }
};

void CoreRun(std::string_view length, std::string_view width, std::string_view height,
             const ResultSink& write) {
  RunCalculation(length, width, height, write);
}

const std::string kStopped =
    "stopped Cálculo interrompido pelo erro. As caixas que ele não alcançou mantêm os valores "
    "anteriores.";

// The first `count` results written as "0", in run order.
Steps Zeros(std::size_t count) {
  Steps steps;
  for (std::size_t i = 0; i < count; ++i)
    steps.push_back("set " + std::string(test::kResultOrder[i]) + "=0");
  return steps;
}

Steps Joined(std::initializer_list<Steps> parts) {
  Steps all;
  for (const Steps& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Every box emptied, in the order "Limpar" takes them.
Steps Emptied() {
  Steps steps{"set edt1=", "set edt2=", "set edt3="};
  for (int i = 1; i <= 29; ++i)
    if (i != 18) steps.push_back("set edtresul" + std::to_string(i) + "=");
  return steps;
}

class Commands : public ::testing::Test {
protected:
  void SetUp() override { InitArithmetic(); }
  void TearDown() override { InitArithmetic(); }

  RecordingWindow window;

private:
  test::ScopedValue<char> mark_{DecimalMark, ','};
};

struct Scenario {
  std::string_view line;
  Command command = Command::None;
  std::vector<std::string_view> dimensions;
  Steps steps;
};

// The scenarios of command_steps.tsv, in order.
std::vector<Scenario> Scenarios() {
  std::vector<Scenario> scenarios;
  std::string_view rest = test::kCommandSteps;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '\t') {
      if (!scenarios.empty()) scenarios.back().steps.emplace_back(line.substr(1));
      continue;
    }
    std::vector<std::string_view> fields;
    for (std::string_view f = line;;) {
      const std::size_t tab = f.find('\t');
      fields.push_back(f.substr(0, tab));
      if (tab == std::string_view::npos) break;
      f = f.substr(tab + 1);
    }
    Scenario scenario;
    scenario.line = line;
    scenario.command = fields[0] == "Calcular" ? Command::Calcular
                       : fields[0] == "Limpar" ? Command::Limpar
                                               : Command::None;
    scenario.dimensions.assign(fields.begin() + 1, fields.end());
    scenarios.push_back(std::move(scenario));
  }
  return scenarios;
}

// One window, one scenario after another: the steps the page takes too.
TEST_F(Commands, TakeTheStepsOfTheListThePageIsHeldTo) {
  const std::vector<Scenario> scenarios = Scenarios();
  ASSERT_GE(scenarios.size(), 5u);
  RecordingWindow shared;
  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.line);
    ASSERT_NE(scenario.command, Command::None);
    if (!scenario.dimensions.empty()) {
      ASSERT_EQ(scenario.dimensions.size(), 3u);
      shared.Type(scenario.dimensions[0], scenario.dimensions[1], scenario.dimensions[2]);
    }
    shared.steps.clear();
    RunCommand(scenario.command, shared, CoreRun);
    InitArithmetic();
    EXPECT_EQ(shared.steps, scenario.steps);
  }
}

// An error ends the run where it strikes; the boxes written before it keep
// their texts, and the error box comes once the command has ended, then the
// notice that the run stopped.
TEST_F(Commands, ErrorsOfTheRunGoToTheErrorBoxOnceTheCommandHasEnded) {
  const struct {
    std::string_view length, width, height;
    std::string message;
    std::size_t written;  // results written as "0" before the error
  } cases[] = {
      {"", "", "", "'' is not a valid floating point value", 0},
      {"abc", "30", "40", "'abc' is not a valid floating point value", 0},
      {"60", "2e38", "40", "Floating point overflow", 0},
      {"60", "0", "40", "Floating point division by zero", 22},
      {"0", "30", "40", "Floating point division by zero", 23},
      {"0", "0", "40", "Invalid floating point operation", 22},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.length) + " x " + std::string(c.width) + " x " +
                 std::string(c.height));
    RecordingWindow empty;  // every result box empty
    empty.Type(c.length, c.width, c.height);
    RunCommand(Command::Calcular, empty, CoreRun);
    InitArithmetic();
    EXPECT_EQ(empty.steps,
              Joined({{"withdraw"}, Zeros(c.written), {"error " + c.message, kStopped}}));
  }
}

// An error that is not one of the system's (out of memory, say) takes the
// same way, after the results written before it.
TEST_F(Commands, AnyErrorOfTheRunTakesTheSameWay) {
  const CalculationRun failing = [](std::string_view, std::string_view, std::string_view,
                                    const ResultSink& write) {
    write("edtresul1", "72");
    throw std::bad_alloc();
  };
  RunCommand(Command::Calcular, window, failing);
  EXPECT_EQ(window.steps,
            (Steps{"withdraw", "set edtresul1=72", "error std::bad_alloc", kStopped}));
}

// A second run with the same texts touches no box.
TEST_F(Commands, ABoxThatShowsTheTextAlreadyIsLeftAsItWas) {
  window.Type("60", "30", "40");
  RunCommand(Command::Calcular, window, CoreRun);
  window.steps.clear();
  window.texts["edtresul2"] = "typed by the keeper";
  RunCommand(Command::Calcular, window, CoreRun);
  Steps expected{"withdraw"};
  for (std::string_view box : test::kResultOrder)
    expected.push_back(box == "edtresul2" ? "set edtresul2=1800" : "left " + std::string(box));
  expected.push_back("tell Resultados calculados. Volume: 72 litros.");
  EXPECT_EQ(window.steps, expected);
}

// Limpar's error is one of the family every command raises, as the
// calculation's are.
static_assert(std::is_base_of_v<lagoral::Exception, lagoral::EInvalidOperation>);

// The length box takes the focus only where it, its panel and the window
// can; an inactive window is activated first. Where the focus cannot go, the
// boxes are emptied all the same and the error box says so; no notice
// follows.
TEST_F(Commands, LimparFocusesTheLengthOnlyWhereItCan) {
  const std::string cleared = "tell Caixas esvaziadas. Digite o comprimento do aquário.";
  const std::string cannot = "error Cannot focus a disabled or invisible window";
  const struct {
    const char* what;
    std::set<std::string_view> unusable;
    bool active, windowUsable;
    Steps after;  // the steps after the boxes are emptied
  } cases[] = {
      {"all usable", {}, true, true, {"focus edt1", cleared}},
      {"length box hidden", {"edt1"}, true, true, {cannot}},
      {"its panel hidden", {"Panel1"}, true, true, {cannot}},
      {"another box hidden", {"edt2", "Panel2"}, true, true, {"focus edt1", cleared}},
      {"window inactive", {}, false, true, {"activate", "focus edt1", cleared}},
      {"window inactive and disabled", {}, false, false, {cannot}},
      {"window active, disabled", {}, true, false, {"focus edt1", cleared}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingWindow limpar;
    limpar.unusable = c.unusable;
    limpar.active = c.active;
    limpar.windowUsable = c.windowUsable;
    RunCommand(Command::Limpar, limpar, CoreRun);
    EXPECT_EQ(limpar.steps, Joined({{"withdraw"}, Emptied(), c.after}));
  }
}

TEST_F(Commands, NoCommandDoesNothing) {
  RunCommand(Command::None, window, CoreRun);
  EXPECT_TRUE(window.steps.empty());
}

}  // namespace
}  // namespace lagoral::layout
