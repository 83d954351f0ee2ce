// Makes the arithmetic's test vectors (tests/core/data/arithmetic_vectors.bin)
// from the x87 unit, so that builds without one can check themselves: the
// portable back-end on arm64, in the browser and anywhere else.
//
// Draws operands as the comparison of the two back-ends does, and keeps a few
// of every kind of case rather than millions of alike ones. A case's kind is
// what the unit says about it (fault, flags, whether it rounded up, the class
// of the result and of the operands) and what decides the rounding: for a sum
// the distance of the exponents and where the exact result lies against the
// half-way point, for a product whether it is a tie.
// Usage: lagoral-make-arithmetic-vectors OUTPUT [DRAWS [SEED]]

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

#include "arithmetic_vector.h"
#include "hard_operands.h"
#include "lagoral/arithmetic.h"
#include "lagoral/errors.h"

namespace {

using namespace lagoral;
using test::ArithmeticVector;
using test::Operation;
using test::VectorFault;
using u64 = std::uint64_t;
using u128 = unsigned __int128;

// Cases kept of each kind.
constexpr int kPerKind = 6;

// The status word's condition code C1: set when an inexact result was rounded up.
constexpr std::uint16_t kRoundedUp = 0x0200;
constexpr std::uint16_t kDenormalOperandFlag = 0x02;
constexpr std::uint16_t kUnderflowFlag = 0x10;
constexpr std::uint16_t kInexactFlag = 0x20;

Extended Value(ExtendedBits b) {
  return MakeExtended(b.Negative(), b.BiasedExponent(), b.significand);
}

int ClassOf(ExtendedBits x) {
  const unsigned e = x.BiasedExponent();
  if (e == 0) return x.significand == 0 ? 0 : 1;  // zero, denormal
  if (e == 0x7FFF) {
    if (x.significand == u64{1} << 63) return 5;  // infinity
    return (x.significand >> 62) == 3 ? 6 : 7;    // quiet, signalling NaN
  }
  return e == 1 ? 2 : e == 0x7FFE ? 4 : 3;  // lowest binade, normal, highest binade
}

struct Unit {
  ExtendedBits value;
  VectorFault fault;
  std::uint16_t status;  // of the silent operation
};

template <typename Raising, typename Silent>
Unit OnTheUnit(Raising raising, Silent silentOp) {
  VectorFault fault = VectorFault::kNone;
  x87::ClearFlags();
  try {
    (void)raising();
  } catch (const EInvalidOp&) {
    fault = VectorFault::kInvalid;
  } catch (const EZeroDivide&) {
    fault = VectorFault::kZeroDivide;
  } catch (const EOverflow&) {
    fault = VectorFault::kOverflow;
  }
  x87::ClearFlags();
  const Extended value = silentOp();
  const std::uint16_t status = x87::ReadStatusWord();
  x87::ClearFlags();
  return {BitsOf(value), fault, status};
}

// Where a sum's exact value lies against the half-way point between its two
// neighbours, from the rounding error, which is exact in extended (Knuth's
// two-sum) when nothing overflows: 0 exact, 1 a tie, 2 off the tie by less
// than 2^-62 units (decided by bits far below the significand's, the sticky
// bit of an integer sum), 3 by less than 2^-30 units, 4 further.
int SumTieKind(Extended x, Extended y, Extended s) {
  if (!std::isfinite(static_cast<long double>(s))) return 4;
  const Extended bv = s - x;
  const Extended error = (x - (s - bv)) + (y - bv);
  if (error == 0) return 0;
  const ExtendedBits sb = BitsOf(s);
  const int unit =
      (sb.BiasedExponent() == 0 ? 1 : static_cast<int>(sb.BiasedExponent())) - kExtendedBias - 63;
  // Exact: the error lies within a factor of two of half a unit.
  const long double off =
      std::fabs(std::fabs(static_cast<long double>(error)) - std::ldexp(1.0L, unit - 1));
  if (off == 0) return 1;
  if (off < std::ldexp(1.0L, unit - 62)) return 2;
  return off < std::ldexp(1.0L, unit - 30) ? 3 : 4;
}

// Whether the exact product of two normal significands has exactly half a unit
// below the 64 kept bits.
bool ProductIsTie(ExtendedBits a, ExtendedBits b) {
  if ((a.significand >> 63) == 0 || (b.significand >> 63) == 0) return false;
  u128 p = u128{a.significand} * b.significand;
  if (!(p >> 127)) p <<= 1;
  return static_cast<u64>(p) == u64{1} << 63;
}

// A sum whose rounding only the bits of b far below a's significand decide:
// b's leading bit half a unit of a (or a quarter, or a whole one), the rest
// of b almost nothing or almost all ones. Such sums are a few in a million of
// the comparison's draws.
test::Draw::Pair StickySum(test::Draw& draw) {
  const int ea = draw.Between(80, 0x7FFE - 80);
  const ExtendedBits a =
      MakeExtendedBits(draw.OneIn(2), static_cast<unsigned>(ea), draw.Significand());
  const u64 top = u64{1} << 63;
  const u64 significand = draw.OneIn(2) ? top | static_cast<u64>(draw.Between(1, 3))
                                        : ~u64{0} - static_cast<u64>(draw.Between(0, 2));
  return {a, MakeExtendedBits(draw.OneIn(2), static_cast<unsigned>(ea - draw.Between(63, 65)),
                              significand)};
}

int DistanceKind(ExtendedBits a, ExtendedBits b) {
  const int d =
      std::abs(static_cast<int>(a.BiasedExponent()) - static_cast<int>(b.BiasedExponent()));
  if (d <= 2 || (d >= 62 && d <= 67) || (d >= 126 && d <= 130)) return d;
  return d < 62 ? 3 : d < 126 ? 68 : 131;
}

using Kind = std::tuple<int, int, int, int, int, int, int>;

class Keeper {
public:
  void Offer(const Kind& kind, const ArithmeticVector& v, int limit = kPerKind) {
    int& n = kept_[kind];
    if (n >= limit) return;
    ++n;
    vectors_.push_back(v);
  }
  const std::vector<ArithmeticVector>& Vectors() const { return vectors_; }
  std::size_t Kinds() const { return kept_.size(); }

private:
  std::map<Kind, int> kept_;
  std::vector<ArithmeticVector> vectors_;
};

int Flags(std::uint16_t status) {
  return status & (kDenormalOperandFlag | kUnderflowFlag | kInexactFlag | kRoundedUp);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT [DRAWS [SEED]]\n", argv[0]);
    return 2;
  }
  const u64 draws = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 4'000'000;
  const u64 seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 20261216;
  InitArithmetic();
  test::Draw draw(seed);
  Keeper keeper;
  const auto op = [](Operation o) { return static_cast<int>(o); };

  for (u64 i = 0; i < draws; ++i) {
    {
      const auto [a, b] = draw.ForMultiply();
      const Extended x = Value(a), y = Value(b);
      const Unit u = OnTheUnit([&] { return Mul(x, y); }, [&] { return silent::Mul(x, y); });
      keeper.Offer({op(Operation::kMultiply), static_cast<int>(u.fault), Flags(u.status),
                    ClassOf(u.value), ClassOf(a) * 8 + ClassOf(b), ProductIsTie(a, b), 0},
                   {Operation::kMultiply, u.fault, a, b, u.value});
    }
    {
      const auto [a, b] = draw.ForDivide();
      const Extended x = Value(a), y = Value(b);
      const Unit u = OnTheUnit([&] { return Div(x, y); }, [&] { return silent::Div(x, y); });
      keeper.Offer({op(Operation::kDivide), static_cast<int>(u.fault), Flags(u.status),
                    ClassOf(u.value), ClassOf(a) * 8 + ClassOf(b), 0, 0},
                   {Operation::kDivide, u.fault, a, b, u.value});
    }
    {
      const ExtendedBits a = draw.ForSquareRoot();
      const Extended x = Value(a);
      const Unit u = OnTheUnit([&] { return Sqrt(x); }, [&] { return silent::Sqrt(x); });
      keeper.Offer({op(Operation::kSquareRoot), static_cast<int>(u.fault), Flags(u.status),
                    ClassOf(u.value), ClassOf(a), static_cast<int>(a.BiasedExponent() & 1), 0},
                   {Operation::kSquareRoot, u.fault, a, a, u.value});
    }
    for (const auto& [a, b] : {draw.ForAdd(), StickySum(draw)}) {
      const Extended x = Value(a), y = Value(b);
      x87::ClearFlags();
      const Extended sum = silent::Add(x, y);
      const std::uint16_t status = x87::ReadStatusWord();
      x87::ClearFlags();
      const VectorFault fault = (status & x87::kInvalidFlag)    ? VectorFault::kInvalid
                                : (status & x87::kOverflowFlag) ? VectorFault::kOverflow
                                                                : VectorFault::kNone;
      const int tie = SumTieKind(x, y, sum);
      x87::ClearFlags();
      keeper.Offer({op(Operation::kAdd), static_cast<int>(fault), Flags(status),
                    ClassOf(BitsOf(sum)), ClassOf(a) * 8 + ClassOf(b),
                    DistanceKind(a, b) * 2 + (a.Negative() != b.Negative()), tie},
                   {Operation::kAdd, fault, a, b, BitsOf(sum)},
                   // Ties and near ties: where a lost bit shows.
                   tie == 1 || tie == 2 ? 4 * kPerKind : kPerKind);
    }
    {
      const ExtendedBits a = draw.ForRoundToWhole();
      x87::ClearFlags();
      const std::int64_t whole = RoundToWhole(Value(a));
      const std::uint16_t status = x87::ReadStatusWord();
      x87::ClearFlags();
      const int exponent = static_cast<int>(a.BiasedExponent()) - kExtendedBias;
      // The edges: below a half, around 1, where the fraction runs out, the
      // end of the range.
      const int range = exponent < -1   ? -2
                        : exponent > 64 ? 65
                        : exponent < 2  ? exponent
                        : exponent < 61 ? 2
                                        : exponent;
      keeper.Offer({op(Operation::kRoundToWhole), 0, Flags(status), ClassOf(a), range, a.Negative(),
                    static_cast<int>(whole & 1)},
                   {Operation::kRoundToWhole, VectorFault::kNone, a, a,
                    MakeExtendedBits(false, 0, static_cast<u64>(whole))});
    }
  }

  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  int counts[test::kOperationCount] = {};
  for (const ArithmeticVector& v : keeper.Vectors()) {
    const auto bytes = test::Encode(v);
    if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
      std::perror(argv[1]);
      return 1;
    }
    ++counts[static_cast<int>(v.operation)];
  }
  if (std::fclose(out) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  std::printf("seed %" PRIu64 ", %" PRIu64 " draws per operation, %zu kinds\n", seed, draws,
              keeper.Kinds());
  const char* names[] = {"multiply", "divide", "square root", "add", "round whole"};
  for (int i = 0; i < test::kOperationCount; ++i)
    std::printf("%-12s %6d vectors\n", names[i], counts[i]);
  return 0;
}
