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
#include <random>
#include <string>

#include "lagoral/arithmetic.h"
#include "lagoral/errors.h"
#include "soft_extended.h"

namespace {

using namespace lagoral;
using u64 = std::uint64_t;
using u128 = unsigned __int128;

class Draw {
public:
  explicit Draw(u64 seed) : random_(seed) {}

  u64 Bits() { return random_(); }
  int Between(int low, int high) {
    return low + static_cast<int>(random_() % static_cast<u64>(high - low + 1));
  }
  bool OneIn(int n) { return random_() % static_cast<u64>(n) == 0; }

  // A significand: full random, or with a run of low zeros (so that
  // products and sums land on ties), or a power of two, or all ones.
  u64 Significand() {
    const u64 top = u64{1} << 63;
    switch (random_() % 8) {
      case 0: return top;
      case 1: return ~u64{0};
      case 2:
      case 3: {
        const int zeros = Between(0, 63);
        return (top | random_()) >> zeros << zeros;
      }
      case 4: return top | (u64{1} << Between(0, 62)) | (random_() & 0xF);
      default: return top | random_();
    }
  }

  // Any canonical finite value, specials now and then.
  ExtendedBits Operand() {
    const bool negative = OneIn(2);
    switch (random_() % 16) {
      case 0: return MakeExtendedBits(negative, 0, 0);                                // ±0
      case 1: return MakeExtendedBits(negative, 0, Significand() >> Between(1, 63));  // denormal
      case 2:
        return MakeExtendedBits(negative, static_cast<unsigned>(Between(1, 0x7FFE)), Significand());
      case 3:
        if (OneIn(8)) return Special(negative);
        [[fallthrough]];
      default:  // near 1, where the rounding is all that is tested
        return MakeExtendedBits(negative, static_cast<unsigned>(kExtendedBias + Between(-80, 80)),
                                Significand());
    }
  }

  ExtendedBits Special(bool negative) {
    switch (random_() % 4) {
      case 0: return MakeExtendedBits(negative, 0x7FFF, u64{1} << 63);  // ∞
      case 1:
        return MakeExtendedBits(negative, 0x7FFF, (u64{3} << 62) | (random_() >> 2));  // quiet NaN
      case 2:
        return MakeExtendedBits(negative, 0x7FFF,
                                (u64{1} << 63) | (random_() >> 3) | 1);  // signalling
      default: return MakeExtendedBits(negative, 0, 1);                  // the smallest denormal
    }
  }

  // b for a op b whose result lands near a threshold: the top of the range,
  // the bottom of the normal range, or deep in the denormals.
  ExtendedBits PartnerNear(ExtendedBits a, bool quotient) {
    const int ea = static_cast<int>(a.BiasedExponent()) - kExtendedBias;
    const int targets[] = {0x7FFE - kExtendedBias, 1 - kExtendedBias, 1 - kExtendedBias - 64,
                           1 - kExtendedBias - 32};
    const int target = targets[random_() % 4] + Between(-2, 2);
    int eb = quotient ? ea - target : target - ea;
    if (eb < 1 - kExtendedBias) eb = 1 - kExtendedBias;
    if (eb > 0x7FFE - kExtendedBias) eb = 0x7FFE - kExtendedBias;
    return MakeExtendedBits(OneIn(2), static_cast<unsigned>(eb + kExtendedBias), Significand());
  }

  // A dividend that is b times a small whole number, when that is exact.
  ExtendedBits ExactMultipleOf(ExtendedBits b) {
    const u64 factor = static_cast<u64>(Between(1, 1 << 20));
    const u128 product = u128{b.significand >> 24} * factor;  // at most 60 bits
    if (product == 0 || b.BiasedExponent() == 0 || b.BiasedExponent() > 0x7F00) return b;
    int lead = 127;
    while (!((product >> lead) & 1)) --lead;
    const u64 significand = static_cast<u64>(product << (63 - lead));
    const int exponent = static_cast<int>(b.BiasedExponent()) - 63 + 24 + lead;
    return MakeExtendedBits(OneIn(2), static_cast<unsigned>(exponent), significand);
  }

  // A value whose significand is a square, or one unit off it.
  ExtendedBits NearSquare() {
    const u64 root = (u64{1} << 63) | random_();
    const u128 square = u128{root} * root;
    u64 significand = static_cast<u64>(square >> 64);
    if (!(significand >> 63)) significand = static_cast<u64>(square >> 63);
    significand += static_cast<u64>(Between(-1, 1));
    if (!(significand >> 63)) significand = u64{1} << 63;
    return MakeExtendedBits(false, static_cast<unsigned>(Between(1, 0x7FFE)), significand);
  }

  // A partner for a sum: the same magnitude with the other sign, or an
  // exponent a chosen distance away.
  ExtendedBits AddendFor(ExtendedBits a) {
    if (OneIn(8))
      return MakeExtendedBits(!a.Negative(), a.BiasedExponent(),
                              a.significand ^ (random_() & 0xFF));
    const int distances[] = {0, 1, 2, 62, 63, 64, 65, 66, 127, 128, 129};
    const int distance = distances[random_() % 11] * (OneIn(2) ? 1 : -1);
    const int exponent = static_cast<int>(a.BiasedExponent()) + distance;
    if (exponent < 1 || exponent > 0x7FFE) return Operand();
    return MakeExtendedBits(OneIn(2), static_cast<unsigned>(exponent), Significand());
  }

private:
  std::mt19937_64 random_;
};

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
      const ExtendedBits a = draw.Operand();
      const ExtendedBits b = draw.OneIn(4) ? draw.PartnerNear(a, false) : draw.Operand();
      const Extended x = Value(a), y = Value(b);
      mul.Check(a, b, OnTheUnit([&] { return Mul(x, y); }, [&] { return silent::Mul(x, y); }),
                soft::Multiply(a, b));
    }
    {
      const ExtendedBits b = draw.Operand();
      const int pick = static_cast<int>(draw.Bits() % 4);
      const ExtendedBits a = pick == 0   ? draw.ExactMultipleOf(b)
                             : pick == 1 ? draw.PartnerNear(b, false)
                                         : draw.Operand();
      const Extended x = Value(a), y = Value(b);
      div.Check(a, b, OnTheUnit([&] { return Div(x, y); }, [&] { return silent::Div(x, y); }),
                soft::Divide(a, b));
    }
    {
      const ExtendedBits a = draw.OneIn(2) ? draw.NearSquare() : draw.Operand();
      const Extended x = Value(a);
      sqrt.Check(a, a, OnTheUnit([&] { return Sqrt(x); }, [&] { return silent::Sqrt(x); }),
                 soft::SquareRoot(a));
    }
    {
      const ExtendedBits a = draw.Operand();
      const ExtendedBits b = draw.OneIn(2) ? draw.AddendFor(a) : draw.Operand();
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
      ExtendedBits a = draw.Operand();
      if (draw.OneIn(2)) {  // halves and their neighbours around whole numbers up to 2^64
        a = MakeExtendedBits(draw.OneIn(2),
                             static_cast<unsigned>(kExtendedBias + draw.Between(-2, 64)),
                             draw.Significand());
      }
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
