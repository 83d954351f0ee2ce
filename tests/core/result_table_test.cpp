// Each result's row: its formula worked step by step, as the explanation
// works it, gives the run's compiled value bit for bit for every tank and
// ends on the text the calculation writes; its rule's words state the rate
// its formula's numbers make.

#include "lagoral/result_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "example_tanks.h"
#include "lagoral/arithmetic.h"
#include "lagoral/calculation.h"
#include "lagoral/decimal_mark.h"
#include "lagoral/formula.h"
#include "lagoral/number_text.h"
#include "lagoral/real6.h"
#include "lagoral/rule_words.h"
#include "lagoral/worked_rule.h"
#include "scoped_value.h"

namespace lagoral {
namespace {

using test::ScopedValue;

class ResultRules : public ::testing::Test {
protected:
  void SetUp() override { InitArithmetic(); }
  // gtest makes a new fixture object for each test, and this member is built before SetUp runs. A
  // test therefore starts with "," even when another one has assigned DecimalMark directly.
  ScopedValue<char> mark_{DecimalMark, ','};
};

// What a run stores for a dimension typed as text.
Extended Stored(std::string_view text) {
  // The detour through Real6 matters: it rounds the parsed number to 40 significant bits, so
  // "0,789" becomes a slightly different value. Formulas fed with the unrounded number would
  // differ from the run's results in their last digits.
  Real6 stored;
  StoreReal6(ParseNumber(text), stored);
  return LoadReal6(stored);
}

TEST_F(ResultRules, OneRowForEveryResultInRunOrder) {
  // Has to stop the test on a mismatch, because the loop uses one index for both lists.
  ASSERT_EQ(kResults.size(), test::kResultOrder.size());
  for (std::size_t i = 0; i < kResults.size(); ++i) {
    EXPECT_EQ(kResults[i].name, test::kResultOrder[i]);
    // Compares addresses: FindResult must hand out the table's own row, not an equal copy.
    EXPECT_EQ(FindResult(kResults[i].name), &kResults[i]);
  }
  EXPECT_EQ(FindResult("edtresul18"), nullptr);
}

// Every step is one operation of the core's, in the core's grouping, with
// the core's constants: any other factor, order or grouping differs in the
// last bit for some of these tanks.
TEST_F(ResultRules, FormulasGiveTheCoresValueForEveryTank) {
  // The rows are lengths, widths and heights, and a column is one tank, so the three lists must
  // stay equally long. The first two columns are the example tanks; the others try a negative
  // length, a zero height and very large and small sizes. The square roots stand the negative
  // length: -60 ÷ 30 = -2 and -1800 ÷ 3 = -600, whose product is 1200.
  std::vector<std::string> tanks[3] = {{"60", "80,5", "-60", "1E-3", "123,456", "2E37"},
                                       {"30", "35,2", "30", "7", "0,789", "3E-30"},
                                       {"40", "45,7", "40", "0", "1E5", "9,99"}};
  // And tanks of three random dimensions of up to three decimals each.
  std::uint64_t seed = 23;
  // The multiplication wraps modulo 2^64, which is defined for unsigned types. The low bits of
  // such a generator repeat with short periods, so the shift keeps the upper 31. The fixed seed
  // gives the same tanks in each run.
  const auto next = [&seed] {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    return seed >> 33;
  };
  for (int i = 0; i < 3000; ++i) {
    for (auto& dimension : tanks) {
      // A count of thousandths from 1 to 200000, so from 0,001 to 200. The + 1 keeps out zero, by
      // which the two square root formulas would divide when it is the length or the width.
      const std::uint64_t n = next() % 200000 + 1;
      // Adding 1000 and dropping the first character keeps leading zeros in the decimals: n = 7042
      // gives "7", then 1042 cut to "042", together "7,042".
      dimension.push_back(std::to_string(n / 1000) + "," +
                          std::to_string(1000 + n % 1000).substr(1));
    }
  }
  for (std::size_t t = 0; t < tanks[0].size(); ++t) {
    const Extended L = Stored(tanks[0][t]), W = Stored(tanks[1][t]), H = Stored(tanks[2][t]);
    const TankFigures figures = FiguresOf(L, W, H);
    for (std::size_t i = 0; i < kResults.size(); ++i) {
      const Extended core = kResults[i].compute(figures);
      const Extended rule = EvaluateFormula(kResults[i].formula, figures);
      // Bits are compared instead of values, since == would accept -0 for 0 and would refuse a NaN
      // that both sides share.
      const ExtendedBits a = BitsOf(rule), b = BitsOf(core);
      ASSERT_TRUE(a.signAndExponent == b.signAndExponent && a.significand == b.significand)
          << kResults[i].name << " for " << tanks[0][t] << " × " << tanks[1][t] << " × "
          << tanks[2][t] << ": the rule gives " << FormatNumber(rule) << ", the core "
          << FormatNumber(core);
    }
  }
}

// The worked steps of the two example tanks, as the run stores them: each
// step's result is what the next one starts from, and the last is the text
// the calculation writes.
TEST_F(ResultRules, StepsEndOnTheResultsText) {
  // Works a rule at the moment its result is written. It relies on TankStored arriving before the
  // first WriteResult, because the steps start from the stored figures and not from the typed
  // texts.
  struct Collect final : ResultWriter {
    std::vector<std::pair<std::string, std::string>> results;
    TankFigures tank{};
    void TankStored(const StoredTank& stored) override { tank = stored.figures; }
    void WriteResult(std::string_view name, std::string_view text) override {
      results.emplace_back(name, text);
      const WorkedRule worked = WorkRule(*FindResult(name), tank);
      // Guards the back() below. Inside this callback a failed ASSERT leaves only WriteResult, and
      // the run goes on to the next result.
      ASSERT_FALSE(worked.steps.empty()) << name;
      // The " = " belongs to the comparison: without it a written "2" would also match a step that
      // ends in "= 72".
      EXPECT_TRUE(worked.steps.back().ends_with(" = " + std::string(text)))
          << name << ": " << worked.steps.back() << ", written " << text;
    }
  };
  for (const auto& [length, width, height, texts] :
       {std::tuple{"60", "30", "40", test::kTank60x30x40},
        std::tuple{"80,5", "35,2", "45,7", test::kTank80x35x45}}) {
    Collect collect;
    // The step checks happen inside this call, through the callbacks; what follows compares the
    // collected texts with the expected ones.
    RunCalculation(length, width, height, collect);
    ASSERT_EQ(collect.results.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(collect.results[i].second, texts[i]);
  }
}

// The 60 × 30 × 40 tank worked by hand.
TEST_F(ResultRules, StepsOfTheFirstExampleTank) {
  const TankFigures kTank = FiguresOf(Stored("60"), Stored("30"), Stored("40"));
  // steps holds the text of each operation in working order, where a later step takes up an
  // earlier result: 72 × 30 = 2160, then 2160 ÷ 100 = 21,6. A formula without an operation still
  // gives one line, "volume = 72". whole is the last result rounded down for a count, such as "2"
  // for 2,25, and empty for other results.
  const struct {
    std::string_view box;
    std::vector<std::string> steps;
    std::string whole;
  } cases[] = {
      {"edtresul1", {"60 × 30 = 1800", "1800 × 40 = 72000", "72000 ÷ 1000 = 72"}, ""},
      {"edtresul2", {"60 × 30 = 1800"}, ""},
      {"edtresul3", {"volume = 72"}, "72"},
      {"edtresul5", {"72 × 5 = 360"}, ""},
      {"edtresul6", {"72 × 5 = 360", "360 × 2 = 720"}, ""},
      {"edtresul9", {"72 × 30 = 2160", "2160 ÷ 100 = 21,6"}, ""},
      {"edtresul19", {"72 × 15 = 1080", "1080 ÷ 1000 = 1,08"}, ""},
      {"edtresul20", {"72 × 2 = 144", "144 ÷ 100 = 1,44"}, "1"},
      {"edtresul26",
       {"60 ÷ 30 = 2", "1800 ÷ 3 = 600", "2 × 600 = 1200", "√1200 = 34,6410161513775"},
       ""},
      {"edtresul27",
       {"30 ÷ 60 = 0,5", "1800 ÷ 3 = 600", "0,5 × 600 = 300", "√300 = 17,3205080756888"},
       ""},
      {"edtresul24", {"1800 ÷ 800 = 2,25"}, "2"},
      {"edtresul28", {"1800 ÷ 4500 = 0,4"}, "0"},
  };
  for (const auto& c : cases) {
    const WorkedRule worked = WorkRule(*FindResult(c.box), kTank);
    EXPECT_EQ(worked.steps, c.steps) << c.box;
    EXPECT_EQ(worked.whole, c.whole) << c.box;
  }
  // The steps' numbers are written with the mark in use.
  DecimalMark = '.';
  // kTank was read while the mark was still ",", so only the writing changes here: WorkRule must
  // look at DecimalMark when it is called.
  EXPECT_EQ(WorkRule(*FindResult("edtresul24"), kTank).steps,
            std::vector<std::string>{"1800 ÷ 800 = 2.25"});
}

// Numbers of things have a whole number, the others do not.
// The rows whose steps show a dimension stored not as read: those whose
// formula names it (the volume, the surface, the terrarium's sides), never
// those worked from the surface or the volume alone.
TEST_F(ResultRules, StepsShowADimensionNotAsReadWhereTheFormulaNamesIt) {
  const std::set<std::string_view> lengthOrWidth = {"edtresul1", "edtresul2", "edtresul26",
                                                    "edtresul27"};
  // asRead stands for length, width and height in that order. Length and width lead to the same
  // four rows because those four formulas name both, directly or, for the volume and surface, as
  // factors. The height is named by the volume formula alone. A row that starts from the surface,
  // such as 1800 ÷ 800, stays out although its surface came from the length.
  const struct {
    std::array<bool, 3> asRead;
    std::set<std::string_view> showing;
  } cases[] = {
      {{true, true, true}, {}},
      {{false, true, true}, lengthOrWidth},
      {{true, false, true}, lengthOrWidth},
      {{true, true, false}, {"edtresul1"}},
      {{false, false, false}, lengthOrWidth},
  };
  const TankFigures figures = FiguresOf(Stored("60"), Stored("30"), Stored("40"));
  for (const auto& c : cases) {
    // The figures are the same in all cases, so the answer can depend on the flags and the row's
    // formula only.
    const StoredTank tank{figures, c.asRead};
    for (const ResultRow& row : kResults) {
      SCOPED_TRACE(::testing::Message() << row.name << " (" << row.formula << "), as read "
                                        << c.asRead[0] << c.asRead[1] << c.asRead[2]);
      EXPECT_EQ(ShowsDimensionNotAsRead(row, tank), c.showing.contains(row.name));
    }
  }
}

TEST_F(ResultRules, CountsAreFishCatfishPlantsAndTurtles) {
  std::vector<std::string_view> counts;
  for (const ResultRow& row : kResults)
    if (row.isCount) counts.push_back(row.name);
  // The comparison includes the order, which is that of kResults: edtresul29 comes before
  // edtresul28.
  EXPECT_EQ(counts, (std::vector<std::string_view>{"edtresul3", "edtresul4", "edtresul20",
                                                   "edtresul21", "edtresul22", "edtresul24",
                                                   "edtresul29", "edtresul28"}));
}

// --- the words state the formula's rate --------------------------------------

struct Fraction {
  std::int64_t num = 1, den = 1;
  // Cross-multiplying compares without reducing: 30/100 equals 3/10 because 30 × 10 = 3 × 100. It
  // needs denominators other than zero; ReadFormula helps by refusing "÷ 0".
  bool operator==(const Fraction& o) const { return num * o.den == o.num * den; }
};

// The rate a formula's whole numbers make: × 30 ÷ 100 is 30/100.
Fraction RateOf(const FormulaSteps& formula, bool& hasNumbers) {
  // Starts at 1/1 and takes in the literal numbers only; figures and references to earlier steps
  // add nothing. So √((comprimento ÷ largura) × (superfície ÷ 3)) gives 1/3, the root itself being
  // ignored. hasNumbers tells a formula without numbers from one whose rate happens to be 1.
  Fraction rate;
  hasNumbers = false;
  for (std::size_t i = 0; i < formula.stepCount; ++i) {
    const FormulaStep& step = formula.steps[i];
    if (step.left.kind == FormulaTerm::Kind::kNumber) {
      hasNumbers = true;
      rate.num *= step.left.value;
    }
    // A square root has its operand on the left, so its right term must not be read as a number.
    if (step.operation != Operation::kSquareRoot && step.right.kind == FormulaTerm::Kind::kNumber) {
      hasNumbers = true;
      (step.operation == Operation::kDividedBy ? rate.den : rate.num) *= step.right.value;
    }
  }
  return rate;
}

// The numbers written in words: "0,3" is 3/10, "30%" 30/100, "1/3" 1/3.
struct WordNumber {
  Fraction value;
  bool plain;  // neither a percentage nor a fraction
};

// Goes through the bytes once and turns each run of digits, with the decimals, "%" or "/" that
// follow it, into one fraction. UTF-8 letters such as "í" cannot be taken for digits, since their
// bytes lie outside the ASCII range.
std::vector<WordNumber> NumbersIn(std::string_view words) {
  std::vector<WordNumber> numbers;
  const auto digit = [&](std::size_t i) {
    return i < words.size() && words[i] >= '0' && words[i] <= '9';
  };
  // Moves i past the digits and multiplies scale by 10 for each one, leading zeros included. In
  // "1,05" the decimals give n = 5 with scale 100, and the number becomes (1 × 100 + 5)/100.
  const auto readWhole = [&](std::size_t& i, std::int64_t& scale) {
    std::int64_t n = 0;
    for (; digit(i); ++i, scale *= 10) n = n * 10 + (words[i] - '0');
    return n;
  };
  for (std::size_t i = 0; i < words.size();) {
    if (!digit(i)) {
      ++i;
      continue;
    }
    std::int64_t scale = 1;
    Fraction value{readWhole(i, scale), 1};
    bool plain = true;
    // A comma counts as the decimal mark only with a digit right behind it; otherwise it is
    // punctuation and ends the number.
    if (i + 1 < words.size() && words[i] == ',' && digit(i + 1)) {
      ++i;
      std::int64_t fractionScale = 1;
      const std::int64_t fraction = readWhole(i, fractionScale);
      value = {value.num * fractionScale + fraction, fractionScale};
    }
    if (i < words.size() && words[i] == '%') {
      value.den *= 100;
      plain = false;
    } else if (i + 1 < words.size() && words[i] == '/' && digit(i + 1)) {
      ++i;
      // For "1/3" the denominator becomes 1 × 3. The call needs a scale to count in, but its value
      // is not used again.
      value.den *= readWhole(i, scale);
      plain = false;
    }
    numbers.push_back({value, plain});
  }
  return numbers;
}

// The rate is in the words as a number ("0,3 kg por litro"), a percentage
// ("10%"), a fraction ("1/3") or one number for each of another ("2 ... para
// cada 100 litros").
bool StatesRate(std::string_view words, Fraction rate) {
  const std::vector<WordNumber> numbers = NumbersIn(words);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (numbers[i].value == rate) return true;
    for (std::size_t j = i + 1; j < numbers.size(); ++j) {
      // Pairs are taken in reading order, first divided by second: "2 ... para cada 100" gives
      // 2/100. Percentages and fractions are complete rates by themselves, and pairing them would
      // find rates that the words do not state.
      if (numbers[i].plain && numbers[j].plain &&
          Fraction{numbers[i].value.num * numbers[j].value.den,
                   numbers[i].value.den * numbers[j].value.num} == rate)
        return true;
    }
  }
  return false;
}

TEST(ResultRuleWords, StateTheRateOfTheirFormula) {
  for (const ResultRow& row : kResults) {
    bool hasNumbers = false;
    const Fraction rate = RateOf(ReadFormula(row.formula), hasNumbers);
    // Without numbers there is no rate to look for, as with a result that is the volume itself.
    if (!hasNumbers) continue;
    EXPECT_TRUE(StatesRate(row.rule, rate))
        << row.name << ": \"" << row.rule << "\" does not state " << rate.num << "/" << rate.den
        << " (" << row.formula << ")";
  }
  // The check itself.
  EXPECT_TRUE(StatesRate("0,3 kg por litro", {30, 100}));
  EXPECT_TRUE(StatesRate("trocar 10% da água", {1, 10}));
  EXPECT_TRUE(StatesRate("1/3 da superfície", {1, 3}));
  EXPECT_TRUE(StatesRate("15 g para cada 1000 litros", {15, 1000}));
  EXPECT_FALSE(StatesRate("0,6 watt por litro", {90, 100}));
  // The case for the plain flag: 1/3 divided by the later 100 would be 1/300.
  EXPECT_FALSE(StatesRate("1/3 da superfície, e 2 por 100 litros", {1, 300}));
}

// The numbers a rule's words take from its formula.
TEST(ResultRuleWords, TakeTheirNumbersFromTheFormula) {
  // The result is built from the buffer with its size, so the characters behind the filled part do
  // not count.
  const auto fill = [](std::string_view words, std::string_view formula) {
    const detail::FilledWords<128> filled = detail::FillRule<128>(words, ReadFormula(formula));
    return std::string(filled.text.data(), filled.size);
  };
  // With × 3 ÷ 4, {×} is the product of the multipliers, {÷} the divisor, {taxa} the rate 3/4 as a
  // decimal and {%} the same rate in hundredths.
  EXPECT_EQ(fill("{×} por {÷}: {taxa}, {%}%", "volume × 3 ÷ 4"), "3 por 4: 0,75, 75%");
  EXPECT_EQ(fill("{×} volumes", "volume × 5 × 2"), "10 volumes");
  EXPECT_EQ(fill("{×} volumes", "volume × 6 × 2"), "12 volumes");
  EXPECT_EQ(fill("1/{÷}", "√((largura ÷ comprimento) × (superfície ÷ 3))"), "1/3");
  EXPECT_EQ(fill("{taxa} kg", "volume × 125 ÷ 1000"), "0,125 kg");
  EXPECT_EQ(fill("sem números", "volume"), "sem números");
  // A rate that the placeholder cannot show exactly raises an error instead of being rounded into
  // the words.
  EXPECT_ANY_THROW(fill("{taxa}", "volume ÷ 3"));      // 0,333...
  EXPECT_ANY_THROW(fill("{%}", "volume × 1 ÷ 1000"));  // 0,1%
  // The letter x is not the sign ×, and an unknown placeholder raises too.
  EXPECT_ANY_THROW(fill("{x}", "volume × 5"));
}

TEST(ResultRuleWords, RulesAreSentencesOfTheirOwn) {
  for (const ResultRow& row : kResults) {
    EXPECT_FALSE(row.rule.empty()) << row.name;
    EXPECT_NE(row.rule.back(), '.') << row.name;  // the writers add what follows
    EXPECT_EQ(row.rule.find('\t'), std::string_view::npos) << row.name;
    EXPECT_EQ(row.rule.find('\n'), std::string_view::npos) << row.name;
    // A brace left in the words would be a placeholder that was not filled.
    EXPECT_EQ(row.rule.find('{'), std::string_view::npos) << row.name;
  }
}

// --- the formulas' grammar ---------------------------------------------------

TEST(Formula, StepsInTheOrderTheyAreWorked) {
  using K = FormulaTerm::Kind;
  // Inner parentheses come first, from left to right: step 0 is length ÷ width, step 1 surface ÷
  // 3, step 2 their product and step 3 the root.
  const FormulaSteps steps = ReadFormula("√((comprimento ÷ largura) × (superfície ÷ 3))");
  ASSERT_TRUE(steps.valid);
  ASSERT_EQ(steps.stepCount, 4u);
  // What value means depends on kind: the figure's enumerator, the number itself or the index of
  // an earlier step. Comparing one without the other would confuse the number 3 with step 3.
  const auto is = [](const FormulaTerm& t, K kind, std::uint32_t value) {
    return t.kind == kind && t.value == value;
  };
  EXPECT_EQ(steps.steps[0].operation, Operation::kDividedBy);
  EXPECT_TRUE(is(steps.steps[0].left, K::kFigure, std::uint32_t(TankFigure::kLength)));
  EXPECT_TRUE(is(steps.steps[0].right, K::kFigure, std::uint32_t(TankFigure::kWidth)));
  EXPECT_TRUE(is(steps.steps[1].left, K::kFigure, std::uint32_t(TankFigure::kSurface)));
  EXPECT_TRUE(is(steps.steps[1].right, K::kNumber, 3));
  EXPECT_EQ(steps.steps[2].operation, Operation::kTimes);
  EXPECT_TRUE(is(steps.steps[2].left, K::kStep, 0));
  EXPECT_TRUE(is(steps.steps[2].right, K::kStep, 1));
  EXPECT_EQ(steps.steps[3].operation, Operation::kSquareRoot);
  EXPECT_TRUE(is(steps.steps[3].left, K::kStep, 2));
  EXPECT_TRUE(is(steps.result, K::kStep, 3));

  // × and ÷ group from the left.
  const FormulaSteps left = ReadFormula("volume × 30 ÷ 100");
  ASSERT_EQ(left.stepCount, 2u);
  // The division starts from step 0, so volume × 30 is worked first. Grouping 30 ÷ 100 first would
  // round at another place and could change the last bit.
  EXPECT_TRUE(is(left.steps[1].left, K::kStep, 0));
  EXPECT_TRUE(is(left.steps[1].right, K::kNumber, 100));
}

TEST(Formula, WhatIsNotAFormula) {
  // A lone figure is valid with 0 steps, as nothing has to be worked. The limits are tested on
  // both sides where it matters: eight operations pass and nine do not, and 4294967296 is 2^32,
  // one more than 32 unsigned bits hold. Names must match in full and in case.
  const struct {
    std::string_view text;
    bool valid;
    std::size_t count;
  } cases[] = {
      {"volume", true, 0},
      {"  volume  ×  5 ", true, 1},
      {"(volume)", true, 0},
      {"√√altura", true, 2},
      {"comprimento × largura × altura ÷ 1000", true, 3},
      {"", false, 0},
      {"volume ×", false, 0},
      {"volume ÷ 0", false, 0},
      {"volume × 5)", false, 0},
      {"(volume × 5", false, 0},
      {"volumes", false, 0},
      {"Volume", false, 0},
      {"volume + 5", false, 0},
      {"volume × 4294967296", false, 0},
      {"volume × 5 × 5 × 5 × 5 × 5 × 5 × 5 × 5", true, 8},
      {"volume × 5 × 5 × 5 × 5 × 5 × 5 × 5 × 5 × 5", false, 0},
  };
  for (const auto& c : cases) {
    const FormulaSteps steps = ReadFormula(c.text);
    EXPECT_EQ(steps.valid, c.valid) << "\"" << c.text << "\"";
    // count is 0 in the refused rows only to fill the field, so it is not compared there.
    if (c.valid) {
      EXPECT_EQ(steps.stepCount, c.count) << "\"" << c.text << "\"";
    }
  }
}

TEST(WholeNumber, TheWrittenFigureRoundedDown) {
  // Rounding down means towards minus infinity, so -2,25 becomes -3 and -0,4 becomes -1, while -3
  // stays. The carry may lengthen the text, as from -99,5 to -100. Either mark is understood. A
  // positive exponent means that the number is whole already and its text is kept; a negative one
  // leaves 0, or -1 below zero.
  const struct {
    std::string_view figure, whole;
  } cases[] = {
      {"2,25", "2"},
      {"1", "1"},
      {"0,4", "0"},
      {"7.2", "7"},
      {"129,495520000076", "129"},
      {"-2,25", "-3"},
      {"-0,4", "-1"},
      {"-99,5", "-100"},
      {"-3", "-3"},
      {"0", "0"},
      {"1,5E20", "1,5E20"},
      {"1E15", "1E15"},
      {"4E-5", "0"},
      {"-1,2E-7", "-1"},
      {"999999999999999", "999999999999999"},
  };
  for (const auto& c : cases) EXPECT_EQ(WholeNumber(c.figure), c.whole) << c.figure;
}

}  // namespace
}  // namespace lagoral
