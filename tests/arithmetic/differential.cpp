// Compares the portable back-end's integer arithmetic with the x87 unit, bit
// for bit and fault for fault, on random operands drawn to hit the hard
// cases: ties at the 64th bit, results at the edges of the denormal and
// overflow ranges, denormal operands, zeros of both signs, powers of two,
// square roots of near-squares, quotients that are exact, sums that cancel.
// Usage: lagoral_arithmetic_differential [COUNT [SEED]]; COUNT operand pairs
// per operation (10 million by default). Exits 1 on any difference.

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "hard_operands.h"
#include "lagoral/arithmetic.h"
#include "lagoral/errors.h"
#include "soft_extended.h"

namespace {

using namespace lagoral;
using test::Draw;
using u64 = std::uint64_t;

// What the x87 back-end does: the fault raised under the environment, and
// the value of the silent operation.
struct Outcome {
  ExtendedBits value;
  soft::Fault fault;
};

template <typename Raising, typename Silent>
Outcome OnTheUnit(Raising raising, Silent silentOp) {
  soft::Fault fault = soft::Fault::kNone;
  x87::ClearFlags();
  try {
    (void)raising();
  } catch (const EInvalidOp&) {
    fault = soft::Fault::kInvalid;
  } catch (const EZeroDivide&) {
    fault = soft::Fault::kZeroDivide;
  } catch (const EOverflow&) {
    fault = soft::Fault::kOverflow;
  }
  const Extended value = silentOp();
  x87::ClearFlags();
  return {BitsOf(value), fault};
}

const char* FaultName(soft::Fault f) {
  switch (f) {
    case soft::Fault::kNone: return "none";
    case soft::Fault::kInvalid: return "invalid";
    case soft::Fault::kZeroDivide: return "zero-divide";
    case soft::Fault::kOverflow: return "overflow";
  }
  return "?";
}

struct Tally {
  const char* name;
  bool countDenormals = true;
  u64 compared = 0, differences = 0, faults = 0, denormalResults = 0;

  void Check(ExtendedBits a, ExtendedBits b, const Outcome& unit, const soft::Result& portable) {
    ++compared;
    if (unit.fault != soft::Fault::kNone) ++faults;
    if (countDenormals && portable.value.BiasedExponent() == 0 && portable.value.significand != 0)
      ++denormalResults;
    const bool same = unit.fault == portable.fault &&
                      unit.value.signAndExponent == portable.value.signAndExponent &&
                      unit.value.significand == portable.value.significand;
    if (same) return;
    if (++differences <= 10)
      std::printf("%s %04X:%016" PRIX64 " %04X:%016" PRIX64 ": x87 %04X:%016" PRIX64
                  " %s, portable %04X:%016" PRIX64 " %s\n",
                  name, a.signAndExponent, a.significand, b.signAndExponent, b.significand,
                  unit.value.signAndExponent, unit.value.significand, FaultName(unit.fault),
                  portable.value.signAndExponent, portable.value.significand,
                  FaultName(portable.fault));
  }

  void Report() const {
    std::printf("%-12s %12" PRIu64 " compared, %" PRIu64 " differences (%" PRIu64 " faults", name,
                compared, differences, faults);
    if (countDenormals) std::printf(", %" PRIu64 " denormal results", denormalResults);
    std::printf(")\n");
  }
};

Extended Value(ExtendedBits b) {
  return MakeExtended(b.Negative(), b.BiasedExponent(), b.significand);
}

}  // namespace

int main(int argc, char** argv) {
  const u64 count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10'000'000;
  const u64 seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261216;
  InitArithmetic();
  Draw draw(seed);

  Tally mul{"multiply"}, div{"divide"}, sqrt{"square root"}, add{"add"},
      whole{"round whole", false};
  for (u64 i = 0; i < count; ++i) {
    {
      const auto [a, b] = draw.ForMultiply();
      const Extended x = Value(a), y = Value(b);
      mul.Check(a, b, OnTheUnit([&] { return Mul(x, y); }, [&] { return silent::Mul(x, y); }),
                soft::Multiply(a, b));
    }
    {
      const auto [a, b] = draw.ForDivide();
      const Extended x = Value(a), y = Value(b);
      div.Check(a, b, OnTheUnit([&] { return Div(x, y); }, [&] { return silent::Div(x, y); }),
                soft::Divide(a, b));
    }
    {
      const ExtendedBits a = draw.ForSquareRoot();
      const Extended x = Value(a);
      sqrt.Check(a, a, OnTheUnit([&] { return Sqrt(x); }, [&] { return silent::Sqrt(x); }),
                 soft::SquareRoot(a));
    }
    {
      const auto [a, b] = draw.ForAdd();
      const Extended x = Value(a), y = Value(b);
      // The sum has no checked form: its fault is the unit's flag.
      x87::ClearFlags();
      const Extended sum = silent::Add(x, y);
      const std::uint16_t flags = x87::ReadStatusWord();
      x87::ClearFlags();
      const soft::Fault fault = (flags & x87::kInvalidFlag)    ? soft::Fault::kInvalid
                                : (flags & x87::kOverflowFlag) ? soft::Fault::kOverflow
                                                               : soft::Fault::kNone;
      add.Check(a, b, {BitsOf(sum), fault}, soft::Add(a, b));
    }
    {
      const ExtendedBits a = draw.ForRoundToWhole();
      x87::ClearFlags();
      const std::int64_t unit = RoundToWhole(Value(a));
      x87::ClearFlags();
      const std::int64_t portable = soft::RoundToWhole(a);
      const auto asBits = [](std::int64_t n) {
        return MakeExtendedBits(false, 0, static_cast<u64>(n));
      };
      whole.Check(a, a, {asBits(unit), soft::Fault::kNone}, {asBits(portable), soft::Fault::kNone});
    }
  }
  std::printf("seed %" PRIu64 "\n", seed);
  u64 differences = 0;
  for (const Tally* t : {&mul, &div, &sqrt, &add, &whole}) {
    t->Report();
    differences += t->differences;
  }
  return differences == 0 ? 0 : 1;
}
