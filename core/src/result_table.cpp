#include "lagoral/result_table.h"

#include "lagoral/arithmetic.h"
#include "lagoral/compiled_formula.h"
#include "lagoral/formula.h"
#include "lagoral/rule_words.h"

namespace lagoral {

namespace {

using detail::Compute;
using detail::ComputeSteps;
using detail::FilledRule;
using detail::RuleText;

enum class Kind : bool { kAmount, kCount };
constexpr Kind kAmount = Kind::kAmount, kCount = Kind::kCount;

// One row: the formula's text is both what the explanation shows and, compiled,
// what the run computes; the rule's words take their numbers from it.
template <FormulaText formula, RuleText rule>
constexpr ResultRow Row(std::string_view name, Kind kind) {
  return {name, formula.view(), FilledRule<formula, rule>(), kind == kCount, &Compute<formula>};
}

}  // namespace

TankFigures FiguresOf(Extended L, Extended W, Extended H) {
  TankFigures t{L, W, H, {}, {}};
  t.A = ComputeSteps<kSurfaceFormula, false>(t);
  t.V = ComputeSteps<kVolumeFormula>(t);
  return t;
}

namespace {

// Factors more than one result shares.
constexpr FormulaText kFilterMinimum = "volume × 5";  // five tank volumes an hour
constexpr FormulaText kTerrarium = "superfície ÷ 3";  // a third of the surface

}  // namespace

// clang-format off
const std::array<ResultRow, kResultCount> kResults = {{
    Row<kVolumeFormula,
        "comprimento × largura × altura dá os centímetros cúbicos de água, e 1 litro são {÷} cm³">(
        "edtresul1", kAmount),
    Row<kSurfaceFormula,
        "a área do fundo, que é a da superfície da água: comprimento × largura">(
        "edtresul2", kAmount),
    Row<"volume", "1 cm de peixe adulto para cada litro de água">("edtresul3", kCount),
    Row<"superfície ÷ 30", "1 cm de peixe adulto para cada {÷} cm² de superfície da água">(
        "edtresul4", kCount),
    Row<kFilterMinimum, "o filtro faz passar {×} volumes do aquário por hora">(
        "edtresul5", kAmount),
    Row<kFilterMinimum + " × 2", "{×} volumes do aquário por hora: o dobro da estimativa mínima">(
        "edtresul6", kAmount),
    Row<"volume × 5 ÷ 10", "{taxa} watt (meio watt) por litro de água">("edtresul7", kAmount),
    Row<"volume", "1 watt por litro de água">("edtresul8", kAmount),
    // The keepers' rule of 0.3 kg of gravel per litre of tank. The "7 cm" the
    // window names is not an input: it is the depth this gives in a tank
    // about 35 cm high, for gravel of about 1.5 kg per litre.
    Row<"volume × 30 ÷ 100",
        "{taxa} kg de cascalho por litro do aquário: num aquário de uns 35 cm de altura, dá cerca "
        "de 7 cm de fundo">("edtresul9", kAmount),
    Row<"volume × 10 ÷ 100", "trocar toda semana {%}% da água do aquário">("edtresul10", kAmount),
    Row<"volume × 30 ÷ 100", "trocar toda semana {%}% da água do aquário">("edtresul11", kAmount),
    Row<"volume × 30 ÷ 100", "{taxa} watt de lâmpada fluorescente por litro de água">(
        "edtresul12", kAmount),
    Row<"volume × 60 ÷ 100", "{taxa} watt de lâmpada fluorescente por litro de água">(
        "edtresul13", kAmount),
    Row<"volume × 90 ÷ 100", "{taxa} watt de lâmpada fluorescente por litro de água">(
        "edtresul14", kAmount),
    Row<"volume × 20 ÷ 100", "{taxa} kg de laterita por litro do aquário">("edtresul15", kAmount),
    Row<"volume × 10 ÷ 100", "{taxa} kg de cascalho de rio por litro do aquário">(
        "edtresul16", kAmount),
    Row<"volume × 85 ÷ 100",
        "{%}% do volume: a água que sobra depois do cascalho, das pedras e da decoração">(
        "edtresul17", kAmount),
    Row<"volume × 15 ÷ 1000", "{×} g de gás carbônico para cada {÷} litros de água">(
        "edtresul19", kAmount),
    Row<"volume × 2 ÷ 100", "{×} cascudos limpa-fundo para cada {÷} litros de água">(
        "edtresul20", kCount),
    Row<"volume × 10 ÷ 100", "{×} cascudos limpa-vidro para cada {÷} litros de água">(
        "edtresul21", kCount),
    Row<"superfície ÷ 50", "1 alga (planta) para cada {÷} cm² de fundo">("edtresul22", kCount),
    Row<kTerrarium, "1/{÷} da superfície do aquário">("edtresul23", kAmount),
    // The side of a rectangle of a third of the surface shaped like the
    // bottom. The quotient of the two sides comes first, before any other
    // step of the row.
    Row<"√((comprimento ÷ largura) × (" + kTerrarium + "))",
        "o lado, ao longo do comprimento do aquário, de um retângulo com 1/{÷} da superfície e a "
        "mesma forma do fundo">("edtresul26", kAmount),
    Row<"√((largura ÷ comprimento) × (" + kTerrarium + "))",
        "o lado, ao longo da largura do aquário, de um retângulo com 1/{÷} da superfície e a mesma "
        "forma do fundo">("edtresul27", kAmount),
    Row<"volume", "1 watt por litro de água">("edtresul25", kAmount),
    Row<"superfície ÷ 800", "1 tartaruga bebê para cada {÷} cm² de superfície">(
        "edtresul24", kCount),
    Row<"superfície ÷ 1800", "1 tartaruga criança para cada {÷} cm² de superfície">(
        "edtresul29", kCount),
    Row<"superfície ÷ 4500", "1 tartaruga adulta para cada {÷} cm² de superfície">(
        "edtresul28", kCount),
}};
// clang-format on

const ResultRow* FindResult(std::string_view name) {
  for (const ResultRow& row : kResults)
    if (row.name == name) return &row;
  return nullptr;
}

}  // namespace lagoral
