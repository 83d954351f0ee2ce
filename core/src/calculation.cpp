#include "lagoral/calculation.h"

#include "lagoral/arithmetic.h"
#include "lagoral/number_text.h"
#include "lagoral/reciprocals.h"
#include "lagoral/result_table.h"

namespace lagoral {

Real6 Comprimento;
Real6 Largura;
Real6 Altura;

namespace {

using namespace reciprocal;

// The whole factors of the formulas, exact.
constexpr Extended k2 = WholeExtended(2), k5 = WholeExtended(5), k10 = WholeExtended(10),
                   k15 = WholeExtended(15), k20 = WholeExtended(20), k30 = WholeExtended(30),
                   k60 = WholeExtended(60), k85 = WholeExtended(85), k90 = WholeExtended(90);

struct Dimensions {
  Extended L, W, H;
};

// The two recurring subexpressions, always computed by the same steps.
Extended Volume(const Dimensions& d) { return Mul(Mul(Mul(d.L, d.W), d.H), r1000); }  // litres
Extended Surface(const Dimensions& d) { return Mul(d.L, d.W); }                       // cm²

// Side of a rectangle of a third of the surface shaped like the bottom; the
// quotient comes first, before any other step of the row.
Extended TerrariumSide(Extended dividend, Extended divisor, const Dimensions& d) {
  const Extended q = Div(dividend, divisor);
  const Extended p = Mul(Mul(d.L, d.W), r3);
  return Sqrt(Mul(p, q));
}

using Formula = Extended (*)(const Dimensions&);

// In the order of kResults; the grouping of every product is part of the result.
constexpr Formula kFormulas[kResultCount] = {
    [](const Dimensions& d) { return Volume(d); },                        // edtresul1
    [](const Dimensions& d) { return Surface(d); },                       // edtresul2
    [](const Dimensions& d) { return Volume(d); },                        // edtresul3
    [](const Dimensions& d) { return Mul(Surface(d), r30); },             // edtresul4
    [](const Dimensions& d) { return Mul(Volume(d), k5); },               // edtresul5
    [](const Dimensions& d) { return Mul(Mul(Volume(d), k5), k2); },      // edtresul6
    [](const Dimensions& d) { return Mul(Mul(Volume(d), k5), r10); },     // edtresul7
    [](const Dimensions& d) { return Volume(d); },                        // edtresul8
    [](const Dimensions& d) { return Mul(Mul(Volume(d), k30), r100); },   // edtresul9
    [](const Dimensions& d) { return Mul(Mul(Volume(d), k10), r100); },   // edtresul10
    [](const Dimensions& d) { return Mul(Mul(Volume(d), k30), r100); },   // edtresul11
    [](const Dimensions& d) { return Mul(Mul(Volume(d), k30), r100); },   // edtresul12
    [](const Dimensions& d) { return Mul(Mul(Volume(d), k60), r100); },   // edtresul13
    [](const Dimensions& d) { return Mul(Mul(Volume(d), k90), r100); },   // edtresul14
    [](const Dimensions& d) { return Mul(Mul(Volume(d), k20), r100); },   // edtresul15
    [](const Dimensions& d) { return Mul(Mul(Volume(d), k10), r100); },   // edtresul16
    [](const Dimensions& d) { return Mul(Mul(Volume(d), k85), r100); },   // edtresul17
    [](const Dimensions& d) { return Mul(Mul(Volume(d), k15), r1000); },  // edtresul19
    [](const Dimensions& d) { return Mul(Mul(Volume(d), k2), r100); },    // edtresul20
    [](const Dimensions& d) { return Mul(Mul(Volume(d), k10), r100); },   // edtresul21
    [](const Dimensions& d) { return Mul(Surface(d), r50); },             // edtresul22
    [](const Dimensions& d) { return Mul(Surface(d), r3); },              // edtresul23
    [](const Dimensions& d) { return TerrariumSide(d.L, d.W, d); },       // edtresul26
    [](const Dimensions& d) { return TerrariumSide(d.W, d.L, d); },       // edtresul27
    [](const Dimensions& d) { return Volume(d); },                        // edtresul25
    [](const Dimensions& d) { return Mul(Surface(d), r800); },            // edtresul24
    [](const Dimensions& d) { return Mul(Surface(d), r1800); },           // edtresul29
    [](const Dimensions& d) { return Mul(Surface(d), r4500); },           // edtresul28
};

}  // namespace

void RunCalculation(std::string_view length, std::string_view width, std::string_view height,
                    ResultWriter& writer) {
  StoreReal6(detail::ParseNumberUnderEnvironment(length), Comprimento);
  StoreReal6(detail::ParseNumberUnderEnvironment(width), Largura);
  StoreReal6(detail::ParseNumberUnderEnvironment(height), Altura);

  // Nothing but this run writes the dimensions and they are all stored now,
  // so one exact widening serves every row.
  const Dimensions d{LoadReal6(Comprimento), LoadReal6(Largura), LoadReal6(Altura)};
  char text[kMaxNumberTextLength + 1];
  for (std::size_t i = 0; i < kResultCount; ++i) {
    const std::size_t n = FormatNumber(kFormulas[i](d), text);
    writer.WriteResult(kResults[i].name, std::string_view(text, n));
  }
}

}  // namespace lagoral
