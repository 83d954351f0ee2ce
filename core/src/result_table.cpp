#include "lagoral/result_table.h"

#include "lagoral/arithmetic.h"
#include "lagoral/reciprocals.h"

namespace lagoral {

namespace {

using namespace reciprocal;

// The whole factors of the formulas, exact.
constexpr Extended k2 = WholeExtended(2), k5 = WholeExtended(5), k10 = WholeExtended(10),
                   k15 = WholeExtended(15), k20 = WholeExtended(20), k30 = WholeExtended(30),
                   k60 = WholeExtended(60), k85 = WholeExtended(85), k90 = WholeExtended(90);

// The side of a rectangle of a third of the surface shaped like the bottom:
// √(((L × W) × r3) × q), q the quotient of the two sides, which comes first,
// before any other step of the row.
Extended TerrariumSide(Extended dividend, Extended divisor, const TankFigures& t) {
  const Extended q = Div(dividend, divisor);
  const Extended p = Mul(t.A, r3);
  return Sqrt(Mul(p, q));
}

}  // namespace

TankFigures FiguresOf(Extended L, Extended W, Extended H) {
  const Extended A = Mul(L, W);
  return {L, W, H, A, Mul(Mul(A, H), r1000)};
}

// clang-format off
const std::array<ResultDescription, kResultCount> kResults = {{
    {"edtresul1",  [](const TankFigures& t) { return t.V; }},
    {"edtresul2",  [](const TankFigures& t) { return t.A; }},
    {"edtresul3",  [](const TankFigures& t) { return t.V; }},
    {"edtresul4",  [](const TankFigures& t) { return Mul(t.A, r30); }},
    {"edtresul5",  [](const TankFigures& t) { return Mul(t.V, k5); }},
    {"edtresul6",  [](const TankFigures& t) { return Mul(Mul(t.V, k5), k2); }},
    {"edtresul7",  [](const TankFigures& t) { return Mul(Mul(t.V, k5), r10); }},
    {"edtresul8",  [](const TankFigures& t) { return t.V; }},
    // The keepers' rule of 0.3 kg of gravel per litre of tank. The "7 cm" the
    // window names is not an input: it is the depth this gives in a tank
    // about 35 cm high, for gravel of about 1.5 kg per litre.
    {"edtresul9",  [](const TankFigures& t) { return Mul(Mul(t.V, k30), r100); }},
    {"edtresul10", [](const TankFigures& t) { return Mul(Mul(t.V, k10), r100); }},
    {"edtresul11", [](const TankFigures& t) { return Mul(Mul(t.V, k30), r100); }},
    {"edtresul12", [](const TankFigures& t) { return Mul(Mul(t.V, k30), r100); }},
    {"edtresul13", [](const TankFigures& t) { return Mul(Mul(t.V, k60), r100); }},
    {"edtresul14", [](const TankFigures& t) { return Mul(Mul(t.V, k90), r100); }},
    {"edtresul15", [](const TankFigures& t) { return Mul(Mul(t.V, k20), r100); }},
    {"edtresul16", [](const TankFigures& t) { return Mul(Mul(t.V, k10), r100); }},
    {"edtresul17", [](const TankFigures& t) { return Mul(Mul(t.V, k85), r100); }},
    {"edtresul19", [](const TankFigures& t) { return Mul(Mul(t.V, k15), r1000); }},
    {"edtresul20", [](const TankFigures& t) { return Mul(Mul(t.V, k2), r100); }},
    {"edtresul21", [](const TankFigures& t) { return Mul(Mul(t.V, k10), r100); }},
    {"edtresul22", [](const TankFigures& t) { return Mul(t.A, r50); }},
    {"edtresul23", [](const TankFigures& t) { return Mul(t.A, r3); }},
    {"edtresul26", [](const TankFigures& t) { return TerrariumSide(t.L, t.W, t); }},
    {"edtresul27", [](const TankFigures& t) { return TerrariumSide(t.W, t.L, t); }},
    {"edtresul25", [](const TankFigures& t) { return t.V; }},
    {"edtresul24", [](const TankFigures& t) { return Mul(t.A, r800); }},
    {"edtresul29", [](const TankFigures& t) { return Mul(t.A, r1800); }},
    {"edtresul28", [](const TankFigures& t) { return Mul(t.A, r4500); }},
}};
// clang-format on

}  // namespace lagoral
