#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "example_tanks.h"
#include "lagoral/arithmetic.h"
#include "lagoral/calculation.h"
#include "lagoral/errors.h"
#include "lagoral/number_text.h"
#include "lagoral/result_table.h"
#include "test_support.h"

namespace lagoral {
namespace {

using test::Hex;
using test::kResultOrder;
using test::kTank60x30x40;
using test::kTank80x35x45;
using test::R6;
using test::ScopedValue;
using test::WithMark;

// Results computed from L × W only; the two terrarium sides; all others use the volume.
const std::set<std::string_view> kSurfaceResults = {
    "edtresul2", "edtresul4", "edtresul22", "edtresul23", "edtresul24", "edtresul29", "edtresul28"};
const std::set<std::string_view> kSideResults = {"edtresul26", "edtresul27"};

// Results with the same formula.
const std::vector<std::vector<std::string>> kSameFormula = {
    {"edtresul1", "edtresul3", "edtresul8", "edtresul25"},
    {"edtresul9", "edtresul11", "edtresul12"},
    {"edtresul10", "edtresul16", "edtresul21"},
};

// The example tanks' data file has one line per result.
static_assert(kResultOrder.size() == kResultCount && test::kTank60x30x40.size() == kResultCount &&
              test::kTank80x35x45.size() == kResultCount);

// The results with the same formula as name, name included.
std::vector<std::string> SameFormulaAs(const std::string& name) {
  for (const auto& group : kSameFormula)
    for (const std::string& member : group)
      if (member == name) return group;
  return {name};
}

// Result boxes: each starts with the text "old"; the log keeps the order of
// writes, and the tank the run handed over is kept with how many results came
// before it.
class Boxes final : public ResultWriter {
public:
  Boxes() {
    for (const std::string_view name : kResultOrder) text[std::string(name)] = "old";
  }
  void TankStored(const StoredTank& tank) override {
    tanks.push_back(tank);
    resultsBeforeTank = log.size();
  }
  void WriteResult(std::string_view name, std::string_view value) override {
    log.emplace_back(name);
    text[std::string(name)] = std::string(value);
  }

  std::map<std::string, std::string, std::less<>> text;
  std::vector<std::string> log;
  std::vector<StoredTank> tanks;
  std::size_t resultsBeforeTank = 0;
};

bool SameBits(Extended a, Extended b) {
  return BitsOf(a).signAndExponent == BitsOf(b).signAndExponent &&
         BitsOf(a).significand == BitsOf(b).significand;
}

// Recognisable dimensions left by an earlier run: 1, 2 and 3.
const Real6 kPreviousLength = R6(0x81, 0, 0, 0, 0, 0);
const Real6 kPreviousWidth = R6(0x82, 0, 0, 0, 0, 0);
const Real6 kPreviousHeight = R6(0x82, 0, 0, 0, 0, 0x40);

class Calculation : public ::testing::Test {
protected:
  void SetUp() override {
    InitArithmetic();
    StorePreviousDimensions();
  }
  static void StorePreviousDimensions() {
    Comprimento = kPreviousLength;
    Largura = kPreviousWidth;
    Altura = kPreviousHeight;
  }
  void TearDown() override { InitArithmetic(); }

private:
  // The dimensions the program held before the test come back after it.
  ScopedValue<Real6> length_{Comprimento}, width_{Largura}, height_{Altura};
};

TEST_F(Calculation, TwoTanksGiveEveryTextInOrder) {
  const struct {
    const char *length, *width, *height;
    const std::array<std::string_view, kResultCount>& texts;
  } tanks[] = {{"60", "30", "40", kTank60x30x40}, {"80,5", "35,2", "45,7", kTank80x35x45}};
  for (const char mark : {',', '.'}) {
    ScopedValue scope(DecimalMark, mark);
    for (const auto& tank : tanks) {
      SCOPED_TRACE(::testing::Message() << tank.length << " x " << tank.width << " x "
                                        << tank.height << " with '" << mark << "'");
      Boxes boxes;
      RunCalculation(WithMark(tank.length, mark), WithMark(tank.width, mark),
                     WithMark(tank.height, mark), boxes);
      ASSERT_EQ(boxes.log.size(), kResultOrder.size());
      EXPECT_EQ(boxes.tanks.size(), 1u);
      EXPECT_EQ(boxes.resultsBeforeTank, 0u);
      for (std::size_t i = 0; i < kResultOrder.size(); ++i) {
        EXPECT_EQ(boxes.log[i], kResultOrder[i]);
        EXPECT_EQ(boxes.text[std::string(kResultOrder[i])],
                  WithMark(std::string(tank.texts[i]), mark))
            << kResultOrder[i];
      }
    }
  }
}

TEST_F(Calculation, DimensionsAreStoredToFortyBits) {
  ScopedValue scope(DecimalMark, ',');
  Boxes boxes;
  RunCalculation("80,5", "35,2", "45,7", boxes);
  EXPECT_EQ(Hex(Comprimento), "87 00 00 00 00 21");
  EXPECT_EQ(Hex(Largura), "86 CD CC CC CC 0C");
  EXPECT_EQ(Hex(Altura), "86 CD CC CC CC 36");
  // What explains the results is handed the dimensions as stored, not as typed.
  ASSERT_EQ(boxes.tanks.size(), 1u);
  const TankFigures& tank = boxes.tanks.front().figures;
  EXPECT_TRUE(SameBits(tank.L, LoadReal6(Comprimento)));
  EXPECT_TRUE(SameBits(tank.W, LoadReal6(Largura)));
  EXPECT_TRUE(SameBits(tank.H, LoadReal6(Altura)));
  EXPECT_FALSE(SameBits(tank.W, ParseNumber("35,2")));
  EXPECT_TRUE(SameBits(tank.A, Mul(tank.L, tank.W)));
}

// Whether each dimension is stored as the number its text reads as, which
// the steps of "Como calculamos" show: the stored value against the one
// read, exactly. A tolerance on the written steps would get the last three
// wrong: 1E-40 is stored as 0 (the steps show 0, far from 1E-40 in ratio),
// 60,0000000000000001 as 60 (a double reads it as 60), and 1 + 2^-37 is
// stored as read though its 15 written digits, 1,00000000000728, are not
// what was typed.
TEST_F(Calculation, TellsWhichDimensionsAreStoredAsRead) {
  const struct {
    const char *length, *width, *height;
    std::array<bool, 3> asRead;
  } cases[] = {
      {"60", "30", "40", {true, true, true}},
      {"35,2", "60", "40", {false, true, true}},
      {"80,5", "35,2", "45,7", {true, false, false}},
      {"0,5", "1E3", "12,25", {true, true, true}},
      {"60", "30", "-0", {true, true, true}},  // a Real6 has no -0: the same number
      {"60", "30", "1E-40", {true, true, false}},
      {"60,0000000000000001", "30", "40", {false, true, true}},
      {"1,0000000000072759576141834259033203125", "30", "40", {true, true, true}},
  };
  ScopedValue scope(DecimalMark, ',');
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.length << " x " << c.width << " x " << c.height);
    Boxes boxes;
    RunCalculation(c.length, c.width, c.height, boxes);
    ASSERT_EQ(boxes.tanks.size(), 1u);
    EXPECT_EQ(boxes.tanks.front().asRead, c.asRead);
  }
}

struct FailureCase {
  const char *length, *width, *height;
  const std::type_info& error;
  const char* message;
  std::size_t written;  // leading results written, every one with the text "0"
  Real6 storedLength, storedWidth, storedHeight;
};

TEST_F(Calculation, AFailureKeepsWhatWasWrittenAndStored) {
  const Real6 s60 = R6(0x86, 0, 0, 0, 0, 0x70), s30 = R6(0x85, 0, 0, 0, 0, 0x70),
              s40 = R6(0x86, 0, 0, 0, 0, 0x20);
  const Real6 zero{};
  const Real6 pL = kPreviousLength, pW = kPreviousWidth, pH = kPreviousHeight;
  const std::type_info& convert = typeid(EConvertError);
  const std::type_info& overflow = typeid(EOverflow);
  const std::type_info& zeroDivide = typeid(EZeroDivide);
  const std::type_info& invalid = typeid(EInvalidOp);
  const char* const kOverflow = "Floating point overflow";
  const char* const kZeroDivide = "Floating point division by zero";
  const char* const kInvalid = "Invalid floating point operation";
  const FailureCase cases[] = {
      {"abc", "30", "40", convert, "'abc' is not a valid floating point value", 0, pL, pW, pH},
      {"60", "3O", "40", convert, "'3O' is not a valid floating point value", 0, s60, pW, pH},
      {"60", "30", "", convert, "'' is not a valid floating point value", 0, s60, s30, pH},
      {"2e38", "30", "40", overflow, kOverflow, 0, pL, pW, pH},
      {"60", "-2e38", "40", overflow, kOverflow, 0, s60, pW, pH},
      {"60", "30", "2E38", overflow, kOverflow, 0, s60, s30, pH},
      {"60", "0", "40", zeroDivide, kZeroDivide, 22, s60, zero, s40},
      {"60", "1e-40", "40", zeroDivide, kZeroDivide, 22, s60, zero, s40},  // stored as zero
      {"0", "30", "40", zeroDivide, kZeroDivide, 23, zero, s30, s40},
      {"-1e-40", "30", "40", zeroDivide, kZeroDivide, 23, zero, s30, s40},
      {"0", "0", "40", invalid, kInvalid, 22, zero, zero, s40},
      {"-0", "1e-40", "0", invalid, kInvalid, 22, zero, zero, zero},
  };
  ScopedValue scope(DecimalMark, ',');
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "\"" << c.length << "\" x \"" << c.width << "\" x \"" << c.height << "\"");
    StorePreviousDimensions();
    Boxes boxes;
    try {
      RunCalculation(c.length, c.width, c.height, boxes);
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(typeid(e), c.error) << typeid(e).name();
      EXPECT_EQ(e.Message(), c.message);
    }
    ASSERT_EQ(boxes.log.size(), c.written);
    // A tank is handed over only once all three dimensions are stored.
    EXPECT_EQ(boxes.tanks.size(), c.written > 0 ? 1u : 0u);
    for (std::size_t i = 0; i < kResultOrder.size(); ++i) {
      EXPECT_EQ(boxes.text[std::string(kResultOrder[i])], i < c.written ? "0" : "old")
          << kResultOrder[i];
      if (i < c.written) {
        EXPECT_EQ(boxes.log[i], kResultOrder[i]);
      }
    }
    EXPECT_EQ(Hex(Comprimento), Hex(c.storedLength));
    EXPECT_EQ(Hex(Largura), Hex(c.storedWidth));
    EXPECT_EQ(Hex(Altura), Hex(c.storedHeight));

    // The next run starts afresh.
    Boxes next;
    RunCalculation("60", "30", "40", next);
    EXPECT_EQ(next.text["edtresul26"], "34,6410161513775");
  }
}

TEST_F(Calculation, SignsOfTheResults) {
  // volume: "0" for a zero volume, "-" for a negative one; surface likewise;
  // the terrarium sides are always those of the 60 × 30 tank.
  const struct {
    const char *length, *width, *height, *volume, *surface;
  } cases[] = {
      // clang-format off
      {"60", "30", "0", "0", ""},       // height 0 is no error
      {"-60", "30", "40", "-", "-"},
      {"60", "-30", "-40", "", "-"},
      {"60", "-30", "0", "0", "-"},     // a negative zero is written "0"
      {"-60", "-30", "-0", "0", ""},
      // clang-format on
  };
  ScopedValue scope(DecimalMark, ',');
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.length << " x " << c.width << " x " << c.height);
    Boxes boxes;
    RunCalculation(c.length, c.width, c.height, boxes);
    ASSERT_EQ(boxes.log.size(), kResultOrder.size());
    for (std::size_t i = 0; i < kResultOrder.size(); ++i) {
      const std::string plain(kTank60x30x40[i]);
      const std::string_view name = kResultOrder[i];
      const std::string_view sign = kSideResults.contains(name)      ? ""
                                    : kSurfaceResults.contains(name) ? c.surface
                                                                     : c.volume;
      EXPECT_EQ(boxes.text[std::string(name)], sign == "0" ? "0" : std::string(sign) + plain)
          << name;
    }
  }
}

struct LastBitCase {
  const char *length, *width, *height, *name, *text;
};

TEST_F(Calculation, EveryStepOfAFormulaShowsInSomeTank) {
  // In these tanks the last bit of one formula reaches the 15th digit: a
  // division by 30 instead of the product with the rounded 1/30, (V × 30) ×
  // r100 regrouped as V × 0,3, another grouping of L × W × H, or the terrarium
  // side by other steps, each gives another text.
  const LastBitCase cases[] = {
      {"221,2", "184,4", "216,4", "edtresul1", "8826,80019198989"},
      {"52,3", "272,0", "192,6", "edtresul1", "2739,85056000071"},
      {"105,595", "259,351", "146,596", "edtresul4", "912,872294832358"},
      {"187,3", "173,4", "255,6", "edtresul7", "4150,66539600032"},
      {"144,5", "259,3", "282,6", "edtresul9", "3176,60910299877"},
      {"146,1", "174,7", "87,3", "edtresul9", "668,464917300604"},
      {"221,2", "184,4", "216,4", "edtresul10", "882,680019198988"},
      {"209,3", "186,6", "146,3", "edtresul13", "3428,28125640357"},
      {"157,4", "199,3", "130,8", "edtresul13", "2461,90347359999"},
      {"221,7", "95,1", "272,2", "edtresul14", "5165,07747660118"},
      {"170,0", "203,8", "247,8", "edtresul15", "1717,05576000071"},
      {"177,7", "108,9", "178,2", "edtresul15", "689,688529199787"},
      {"167,8", "294,4", "198,9", "edtresul17", "8351,86510079576"},
      {"116,3", "27,0", "135,3", "edtresul19", "6,37283295000474"},
      {"170,0", "203,8", "247,8", "edtresul20", "171,705576000071"},
      {"68,6", "116,8", "58,5", "edtresul22", "160,249600000009"},
      {"105,595", "259,351", "146,596", "edtresul23", "9128,72294832358"},
      {"171,464", "49,018", "169,328", "edtresul26", "98,9947865562838"},
      {"48,737", "15,916", "36,396", "edtresul27", "9,18910688442061"},
      {"268,4", "250,2", "63,4", "edtresul24", "83,9420999999552"},
      {"233,0", "128,3", "128,7", "edtresul29", "16,6077222222282"},
      {"103,4", "270,7", "262,1", "edtresul28", "6,22008444445012"},
  };
  ScopedValue scope(DecimalMark, ',');
  for (const LastBitCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.length << " x " << c.width << " x " << c.height);
    Boxes boxes;
    RunCalculation(c.length, c.width, c.height, boxes);
    for (const std::string& name : SameFormulaAs(c.name))
      EXPECT_EQ(boxes.text[name], c.text) << name;
  }
}

TEST_F(Calculation, ResultsEqualByFormulaShowTheSameText) {
  struct Tank {
    std::string length, width, height;
    bool zeroSide;  // length or width stored as zero: a terrarium side faults
  };
  // A zero length or width ends the run at edtresul26 or edtresul27, after
  // edtresul1, 3 and 8 and before edtresul25 of their group: what was written
  // agrees, and the rest keeps its old text.
  std::vector<Tank> tanks = {
      {"60", "0", "40", true},
      {"0", "30", "40", true},
      {"123,4", "1E-40", "56,7", true},  // stored as zero
  };
  std::mt19937_64 random(77);
  const auto dimension = [&random] {
    std::string text = random() % 8 == 0 ? "-" : "";
    text += std::to_string(1 + random() % 99999) + "," + std::to_string(random() % 1000);
    if (random() % 4 == 0) text += "E" + std::to_string(static_cast<int>(random() % 40) - 20);
    return text;
  };
  for (int i = 0; i < 500; ++i) tanks.push_back({dimension(), dimension(), dimension(), false});

  ScopedValue scope(DecimalMark, ',');
  for (const Tank& tank : tanks) {
    SCOPED_TRACE(tank.length + " x " + tank.width + " x " + tank.height);
    Boxes boxes;
    bool faulted = false;
    try {
      RunCalculation(tank.length, tank.width, tank.height, boxes);
    } catch (const EMathError&) {
      faulted = true;
    }
    EXPECT_EQ(faulted, tank.zeroSide);
    for (const auto& group : kSameFormula) {
      const auto written = [&boxes](const std::string& name) {
        return std::find(boxes.log.begin(), boxes.log.end(), name) != boxes.log.end();
      };
      ASSERT_TRUE(written(group.front()));
      for (const std::string& name : group) {
        if (written(name)) {
          EXPECT_EQ(boxes.text[name], boxes.text[group.front()]) << name;
        } else {
          EXPECT_TRUE(faulted) << name;
          EXPECT_EQ(boxes.text[name], "old") << name;
        }
      }
    }
    if (tank.zeroSide) {
      EXPECT_EQ(boxes.text["edtresul25"], "old");
    }
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace lagoral
