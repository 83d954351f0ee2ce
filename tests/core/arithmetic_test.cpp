/*
 * Exercises multiplication, division and square root on the extended type: faults must raise a
 * typed error with a fixed text, while underflow, denormals and signed zeros must quietly give an
 * exact value. Further cases pin rounding to a 64-bit significand and the operand order of
 * division. Each test runs between two InitArithmetic calls made by the fixture, and results are
 * compared with SameExtended against literals or values built from their bits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <typeinfo>

#include "lagoral/arithmetic.h"
#include "lagoral/errors.h"
#include "test_support.h"

namespace lagoral {
namespace {

using test::Pow2;
using test::SameExtended;

class Arithmetic : public ::testing::Test {
protected:
  void SetUp() override { InitArithmetic(); }
  void TearDown() override { InitArithmetic(); }
};

struct FaultCase {
  const char* what;
  // Held as a callable so that the fault happens inside the loop's try block, not while the table
  // is being built.
  std::function<Extended()> step;
  const std::type_info& error;
  const char* message;
};

TEST_F(Arithmetic, FaultsRaiseTheirErrorWithItsMessage) {
  const Extended huge = test::kLargestExtended;
  // With the exponent field full, bit 62 clear marks the NaN as signalling; bit 61 is set because
  // an all-zero fraction would mean infinity.
  const Extended signalling = MakeExtended(false, 0x7FFF, 0xA000000000000000);
  const FaultCase cases[] = {
      {"1 / 0", [] { return Div(1.0L, 0.0L); }, typeid(EZeroDivide),
       "Floating point division by zero"},
      {"-5 / -0", [] { return Div(-5.0L, -0.0L); }, typeid(EZeroDivide),
       "Floating point division by zero"},
      {"0 / 0", [] { return Div(0.0L, 0.0L); }, typeid(EInvalidOp),
       "Invalid floating point operation"},
      {"sqrt(-1)", [] { return Sqrt(-1.0L); }, typeid(EInvalidOp),
       "Invalid floating point operation"},
      {"sqrt(-smallest denormal)", [] { return Sqrt(MakeExtended(true, 0, 1)); },
       typeid(EInvalidOp), "Invalid floating point operation"},
      {"signalling NaN operand", [&] { return Mul(signalling, 1.0L); }, typeid(EInvalidOp),
       "Invalid floating point operation"},
      {"huge * huge", [&] { return Mul(huge, huge); }, typeid(EOverflow),
       "Floating point overflow"},
      {"huge / 0.5", [&] { return Div(huge, 0.5L); }, typeid(EOverflow), "Floating point overflow"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      const Extended r = c.step();
      ADD_FAILURE() << "no error, result " << static_cast<long double>(r);
    } catch (const EMathError& e) {
      // typeid on the reference gives the thrown object's own class, so catching by the base still
      // tells EZeroDivide from EInvalidOp.
      EXPECT_EQ(typeid(e), c.error) << typeid(e).name();
      EXPECT_EQ(e.Message(), c.message);
    }
    // The next calculation runs normally.
    EXPECT_TRUE(SameExtended(Mul(Div(1.0L, 3.0L), 3.0L), 1.0L));
    EXPECT_TRUE(SameExtended(Sqrt(Mul(6.0L, 6.0L)), 6.0L));
  }
}

TEST_F(Arithmetic, SilentConditionsGiveTheirValue) {
  const Extended smallest = test::kSmallestNormal;
  const Extended denormal = MakeExtended(false, 0, 0x0000000000000100);
  EXPECT_TRUE(SameExtended(Sqrt(-0.0L), -0.0L));
  EXPECT_TRUE(SameExtended(Sqrt(0.0L), 0.0L));
  EXPECT_TRUE(SameExtended(Div(0.0L, 5.0L), 0.0L));
  EXPECT_TRUE(SameExtended(Mul(smallest, smallest), 0.0L));  // underflow
  // Exponent field 0 has the same scale as field 1, so halving moves the significand from
  // 0x8000000000000000 to 0x4000000000000000 and loses no bit.
  EXPECT_TRUE(SameExtended(Mul(smallest, 0.5L),
                           MakeExtended(false, 0, 0x4000000000000000)));  // denormal result
  EXPECT_TRUE(SameExtended(Mul(denormal, 2.0L),
                           MakeExtended(false, 0, 0x0000000000000200)));  // denormal operand
  EXPECT_TRUE(SameExtended(Mul(-2.0L, 0.0L), -0.0L));
}

TEST_F(Arithmetic, OperationsRoundToSixtyFourBitsTiesToEven) {
  // Takes 33 significant bits, so it is exact; its square needs 65, one more than fits.
  const Extended a = 1.0L + Pow2(-32);
  // The exact square 1 + 2^-31 + 2^-64 lies halfway; the even neighbour wins.
  EXPECT_TRUE(SameExtended(Mul(a, a), 1.0L + Pow2(-31)));
  // 1 + 2^-63 is representable: precision is the full 64 bits, not 53.
  EXPECT_TRUE(SameExtended(Mul(1.0L + Pow2(-62), 0.5L), 0.5L + Pow2(-63)));
  // The endless pattern 1100 is cut after 64 bits with more than half a unit left over, so the
  // last digit C rounds up to D.
  EXPECT_TRUE(SameExtended(Div(1.0L, 10.0L), MakeExtended(false, 0x3FFB, 0xCCCCCCCCCCCCCCCD)));
  EXPECT_TRUE(SameExtended(Sqrt(2.0L), MakeExtended(false, 0x3FFF, 0xB504F333F9DE6484)));
}

TEST_F(Arithmetic, DivideTakesTheFirstOperandAsDividend) {
  EXPECT_TRUE(SameExtended(Div(1.0L, 4.0L), 0.25L));
  EXPECT_TRUE(SameExtended(Div(-12.0L, 3.0L), -4.0L));
  EXPECT_TRUE(SameExtended(Div(0.0L, 7.0L), 0.0L));
  EXPECT_THROW(Div(7.0L, 0.0L), EZeroDivide);
}

}  // namespace
}  // namespace lagoral
