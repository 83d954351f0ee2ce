// What the x87 back-end does to the unit itself: its setting and flags after
// start-up, after a fault and around the number reader.

#include <gtest/gtest.h>

#include <cstdint>

#include "lagoral/arithmetic.h"
#include "lagoral/errors.h"
#include "lagoral/number_text.h"
#include "test_support.h"

namespace lagoral {
namespace {

using test::SameExtended;
using test::ScopedValue;

std::uint16_t Flags() { return x87::ReadStatusWord() & x87::kFlagBits; }
std::uint16_t Control() { return x87::ReadControlWord() & x87::kControlBits; }

// Leaves the zero-divide flag standing, as masked code elsewhere might.
void LeaveZeroDivideFlag() {
  volatile Extended zero = 0.0L;
  volatile Extended infinity = 1.0L / zero;
  (void)infinity;
}

class X87Unit : public ::testing::Test {
protected:
  void SetUp() override { InitArithmetic(); }
  void TearDown() override { InitArithmetic(); }
};

TEST_F(X87Unit, InitLoadsTheSilentSettingAndClearsTheUnit) {
  x87::LoadControlWord(0x027F);  // 53-bit precision, as other code might leave it
  LeaveZeroDivideFlag();
  ASSERT_NE(Flags() & x87::kZeroDivideFlag, 0);

  InitArithmetic();
  // 64-bit precision, to nearest, every condition masked (faults are raised
  // by the operations themselves).
  EXPECT_EQ(Control(), 0x133F);
  EXPECT_EQ(x87::ReadStatusWord(), 0);  // no flags, empty register stack
}

TEST_F(X87Unit, AFaultLeavesTheEnvironmentAndNothingPending) {
  const Extended huge = test::kLargestExtended;
  EXPECT_THROW(Div(1.0L, 0.0L), EZeroDivide);
  EXPECT_EQ(Control(), x87::kSilentControlWord);
  EXPECT_EQ(Flags(), 0);
  EXPECT_THROW(Mul(huge, huge), EOverflow);
  EXPECT_EQ(Control(), x87::kSilentControlWord);
  EXPECT_EQ(Flags(), 0);
  EXPECT_THROW(Sqrt(-1.0L), EInvalidOp);
  EXPECT_EQ(Control(), x87::kSilentControlWord);
  EXPECT_EQ(Flags(), 0);
}

// Runs ParseNumber on a number and on a non-number under the given unit
// setting: the setting comes back as it was and every flag is cleared, the
// stale ones included.
void ExpectSettingKeptAndFlagsCleared(std::uint16_t control, bool staleZeroDivide) {
  SCOPED_TRACE(::testing::Message()
               << "control word " << std::hex << control << ", stale flag " << staleZeroDivide);
  InitArithmetic();
  if (staleZeroDivide) LeaveZeroDivideFlag();
  x87::LoadControlWord(control);
  const std::uint16_t controlBefore = x87::ReadControlWord();
  ASSERT_EQ(Flags() != 0, staleZeroDivide);

  Extended tenth = 0;
  bool valueRead = false, convertErrorRaised = false;
  try {
    tenth = ParseNumber("0,1");
    valueRead = true;
  } catch (...) {
  }
  const std::uint16_t controlAfterValue = x87::ReadControlWord();
  const std::uint16_t flagsAfterValue = Flags();
  if (staleZeroDivide) LeaveZeroDivideFlag();
  try {
    ParseNumber("1E4999");
  } catch (const EConvertError&) {
    convertErrorRaised = true;
  } catch (...) {
  }
  const std::uint16_t controlAfterError = x87::ReadControlWord();
  const std::uint16_t flagsAfterError = Flags();
  InitArithmetic();  // before any check computes: the caller's setting may raise

  EXPECT_TRUE(valueRead);
  EXPECT_TRUE(convertErrorRaised);
  EXPECT_EQ(controlBefore & x87::kControlBits, control & x87::kControlBits);
  EXPECT_EQ(controlAfterValue, controlBefore);
  EXPECT_EQ(flagsAfterValue, 0);
  EXPECT_EQ(controlAfterError, controlBefore);
  EXPECT_EQ(flagsAfterError, 0);
  // The conversion's own precision and rounding, not the caller's.
  EXPECT_TRUE(SameExtended(tenth, 0.1L));
}

TEST(ParseNumberOnTheUnit, KeepsTheCallersSettingAndClearsTheFlags) {
  ScopedValue scope(DecimalMark, ',');
  ExpectSettingKeptAndFlagsCleared(0x133F, false);  // the silent setting of the calculation
  ExpectSettingKeptAndFlagsCleared(0x133F, true);
  ExpectSettingKeptAndFlagsCleared(0x1332,
                                   false);  // overflow unmasked: the overflow must stay inside
  ExpectSettingKeptAndFlagsCleared(0x027F, false);  // 53-bit precision
  ExpectSettingKeptAndFlagsCleared(0x027F, true);
  ExpectSettingKeptAndFlagsCleared(0x0E7F, true);   // 53-bit, rounding towards zero
  ExpectSettingKeptAndFlagsCleared(0x077F, false);  // 64-bit, rounding down
}

}  // namespace
}  // namespace lagoral
