// The arithmetic against vectors made once from the x87 unit
// (data/arithmetic_vectors.bin, renewed by lagoral-make-arithmetic-vectors):
// every operation's bits and faults, on builds with no x87 to compare with.

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "arithmetic_vector.h"
#include "lagoral/arithmetic.h"
#include "lagoral/errors.h"
#if LAGORAL_ARITHMETIC_PORTABLE
#include "soft_extended.h"
#endif

// Declared outside the namespace to match a definition at global scope; the array type has no
// length here, so the size comes separately.
extern const unsigned char kArithmeticVectors[];
extern const std::size_t kArithmeticVectorsSize;

namespace lagoral {
namespace {

using test::ArithmeticVector;
using test::Operation;
using test::VectorFault;

// Builds the operand straight from its bits, so no decimal conversion or rounding comes between
// the vector and the operation.
Extended Value(ExtendedBits b) {
  return MakeExtended(b.Negative(), b.BiasedExponent(), b.significand);
}

// The fault of a step under the environment.
template <typename Step>
VectorFault FaultOf(Step step) {
  // Only these three errors become a fault code; another exception passes through and fails the
  // test.
  try {
    (void)step();
  } catch (const EInvalidOp&) {
    return VectorFault::kInvalid;
  } catch (const EZeroDivide&) {
    return VectorFault::kZeroDivide;
  } catch (const EOverflow&) {
    return VectorFault::kOverflow;
  }
  return VectorFault::kNone;
}

// The value of a silent step.
template <typename Step>
ExtendedBits SilentValue(Step step) {
  // Needs a name: the scope then lasts until the return value has been computed, whereas an
  // unnamed temporary would end before step() runs.
  [[maybe_unused]] const SilentArithmetic scope;
  return BitsOf(step());
}

// The two fields come from separate runs of the same operation, since a run that throws has no
// value to return.
struct Outcome {
  ExtendedBits value;
  VectorFault fault;
};

Outcome Compute(const ArithmeticVector& v) {
  const Extended x = Value(v.a), y = Value(v.b);
  switch (v.operation) {
    case Operation::kMultiply:
      return {SilentValue([&] { return silent::Mul(x, y); }), FaultOf([&] { return Mul(x, y); })};
    case Operation::kDivide:
      return {SilentValue([&] { return silent::Div(x, y); }), FaultOf([&] { return Div(x, y); })};
    case Operation::kSquareRoot:
      return {SilentValue([&] { return silent::Sqrt(x); }), FaultOf([&] { return Sqrt(x); })};
    case Operation::kAdd: {
      // The sum has only a silent form; its fault is what the portable
      // back-end's integer code says, where it is built.
      VectorFault fault = v.fault;
#if LAGORAL_ARITHMETIC_PORTABLE
      // The cast below carries the fault over by its number, so both enums must number their
      // faults alike; moving kOverflow in just one of them stops the build.
      static_assert(static_cast<int>(soft::Fault::kOverflow) ==
                    static_cast<int>(VectorFault::kOverflow));
      fault = static_cast<VectorFault>(soft::Add(v.a, v.b).fault);
#endif
      return {SilentValue([&] { return silent::Add(x, y); }), fault};
    }
    case Operation::kRoundToWhole:
      // The whole number travels in the significand field with sign and exponent zero, so the
      // expected result must be laid out the same way; a signed -1 becomes 0xFFFFFFFFFFFFFFFF.
      return {MakeExtendedBits(false, 0, static_cast<std::uint64_t>(RoundToWhole(x))),
              VectorFault::kNone};
  }
  return {{}, VectorFault::kNone};
}

std::string Describe(const ArithmeticVector& v, const Outcome& got) {
  // Indexed by the operation's number, so the order must follow the enum, and a new operation
  // needs a name here.
  static const char* const kNames[] = {"multiply", "divide", "square root", "add", "round whole"};
  char text[200];
  std::snprintf(text, sizeof text,
                "%s %04X:%016" PRIX64 " %04X:%016" PRIX64 ": x87 %04X:%016" PRIX64
                " fault %d, here %04X:%016" PRIX64 " fault %d",
                kNames[static_cast<int>(v.operation)], v.a.signAndExponent, v.a.significand,
                v.b.signAndExponent, v.b.significand, v.result.signAndExponent,
                v.result.significand, static_cast<int>(v.fault), got.value.signAndExponent,
                got.value.significand, static_cast<int>(got.fault));
  return text;
}

TEST(ArithmeticVectors, EveryOperationGivesTheBitsAndFaultsOfTheX87) {
  // Checked before the loop because a partial last vector would make Decode read past the end of
  // the array.
  ASSERT_EQ(kArithmeticVectorsSize % test::kVectorSize, 0u) << "a vector cut short";
  bool seen[test::kOperationCount] = {};
  int differences = 0;
  for (std::size_t at = 0; at < kArithmeticVectorsSize; at += test::kVectorSize) {
    const ArithmeticVector v = test::Decode(kArithmeticVectors + at);
    // Must come before the number is used as an index into seen and, in Describe, into kNames.
    ASSERT_LT(static_cast<int>(v.operation), test::kOperationCount) << "at byte " << at;
    seen[static_cast<int>(v.operation)] = true;
    const Outcome got = Compute(v);
    // Compares bits, not numeric values: 0 and -0 would compare equal as numbers, and a NaN would
    // not equal itself.
    if (got.fault == v.fault && got.value.signAndExponent == v.result.signAndExponent &&
        got.value.significand == v.result.significand)
      continue;
    // Enough to read, not thousands of lines.
    if (++differences <= 10) ADD_FAILURE() << Describe(v, got);
  }
  // Counts the differences beyond the ten described as well: 25 of them give ten descriptions and
  // a total of 25 here.
  EXPECT_EQ(differences, 0) << "vectors that differ";
  // With empty data the loop never runs and differences stays 0, so this check is what makes
  // missing operations fail.
  for (int i = 0; i < test::kOperationCount; ++i)
    EXPECT_TRUE(seen[i]) << "no vector of operation " << i;
}

}  // namespace
}  // namespace lagoral
